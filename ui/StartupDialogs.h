#pragma once
// The dialogs of the start-up chain: the terms agreement (first start only) and the forced
// update prompt. Neither closes by a tap beside it: the player answers through its buttons.
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class UpdateController;

class StartupDialogs {
  public:
    // "AgreementPopup" under `parent`; returns its window, hidden. Accept agrees to the terms
    // and closes it; the two links open the documents.
    static engine::SceneObject& BuildTermsAgreement(engine::SceneObject& parent);
    // "UpdatePopup" under `parent`; returns its window, hidden. Its one button opens the store.
    static engine::SceneObject& BuildUpdatePrompt(engine::SceneObject& parent,
                                                  UpdateController& controller);
};

}  // namespace dusk
