/*
 * Shows an overlay and turns Confirm or Cancel into one yes/no answer. WaitForUserInput polls once
 * a frame, and either call ends the wait by clearing WaitingForUserInput.
 */
#include "online/CloudOverrideHandler.h"

#include "engine/SceneObject.h"

namespace dusk::play_fab {

void CloudOverrideHandler::OnCreate() {
    Behaviour::OnCreate();
    if (!canvas) canvas = &object();
    canvas->SetActive(false);
}

engine::Routine<> CloudOverrideHandler::WaitForUserInput() {
    // Both flags are reset first, so an answer left from an earlier showing cannot end this wait.
    WaitingForUserInput = true;
    UserAccepted = false;
    if (canvas) canvas->SetActive(true);
    while (WaitingForUserInput) co_await engine::NextFrame();
    if (canvas) canvas->SetActive(false);
}

void CloudOverrideHandler::Confirm() {
    WaitingForUserInput = false;
    UserAccepted = true;
}

void CloudOverrideHandler::Cancel() {
    WaitingForUserInput = false;
    UserAccepted = false;
}

void CloudOverrideHandler::SetInitialState() {
    WaitingForUserInput = true;
    UserAccepted = false;
}

}  // namespace dusk::play_fab
