#pragma once
// The upload-by-hand button of the main scene: starts a cloud upload; not interactable while
// one is pending; gone in any other scene. Its status label says how the upload ended.
#include <string>

#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk::play_fab {

class UploadCloudSaveButton : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> uploadBTN;
    engine::Ref<engine::ui::Label> statusTMP;  // the outcome of the last press; may be unset
    float StatusSeconds = 3;                   // how long the outcome stays
    DateTime lastClicked{};

    // The status term for the upload's state after a press: empty while it runs.
    static std::string OutcomeTerm(bool started, bool pending, bool succeeded);

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void Press();

  private:
    void ShowStatus(const std::string& term);
    bool watching_ = false;  // a press's upload is running
    float statusLeft_ = 0;   // seconds the shown outcome stays
};

}  // namespace dusk::play_fab
