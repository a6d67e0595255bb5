#include "campaign/views/GrimoireMenuButton.h"

#include "campaign/kingdoms/StageRewards.h"
#include "core/settings/SettingsManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"

namespace dusk {

namespace {

bool Unlocked() { return SettingsManager::Instance() && SettingsManager::GrimoireUnlocked(); }

}  // namespace

std::string GrimoireMenuButton::LevelText() const {
    if (!k1StageRewardsConfig) return "0";
    const auto& difficulties = k1StageRewardsConfig->Value().difficulties;
    return std::to_string(difficulties.empty() ? 0
                                               : difficulties.front().minimumStageIndexForPages);
}

void GrimoireMenuButton::OnTick() {
    const bool unlocked = Unlocked();
    if (Toggle) Toggle->interactable = unlocked;
    if (LockedVisuals && LockedVisuals->activeSelf() == unlocked)
        LockedVisuals->SetActive(!unlocked);
    if (levelReachText) {
        std::string text = LevelText();
        if (levelReachText->text != text) levelReachText->text = std::move(text);
    }
}

void GrimoireMenuButton::LockClicked() {
    if (Unlocked()) return;
    Question q;
    q.titleKey = "GrimoireLocked";
    q.questionKey = "ReachLevelToUnlockGrimoire";
    q.questionReplaceKeys = Question::Pairs{{"level", LevelText()}};
    q.yesKey = "Close";
    q.centered = true;
    q.titleSheet = "Title";
    q.questionSheet = "TextArea";
    q.answer = [](bool) {};
    GUIManager::ShowQuestion(q);
}

}  // namespace dusk
