/*
 * Polls the lock each frame and keeps the result in _unlocked, which decides both the tint and
 * what a press does.
 */
#include "campaign/tombs/TombsButton.h"

#include <exception>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsManager.h"
#include "core/settings/SettingsManager.h"
#include "engine/ui/Image.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

// Answers false when the campaign cannot be asked yet, because OnTick calls this on each frame
// while the tombs are locked and an exception would escape from there.
bool FirstKingdomAtHell() {
    if (!CampaignManager::Instance()) return false;
    try {
        return CampaignManager::GetKingdom(0).DifficultyUnlocked(StageDifficulty::Hell);
    } catch (const std::exception&) {
        return false;  // no kingdoms configured yet
    }
}

}  // namespace

void TombsButton::OnTick() {
    // Until the first tick the default false holds, so a press before it shows the notice.
    _unlocked = TombsManager::Unlocked();
    // Seen on the next frame: the setting is what unlocks them.
    if (!_unlocked && FirstKingdomAtHell()) SettingsManager::SetTombsOfRuinUnlocked(true);
    const engine::Color tint = _unlocked ? engine::Color::White() : engine::Color{0, 0, 0, 1};
    for (const auto& ref : _images)
        if (engine::ui::Image* image = ref.get()) image->color = tint;
}

void TombsButton::PressedButton() {
    if (_unlocked) {
        if (TombsController* c = _tombsController.get()) c->Show(true);
        return;
    }
    GUIManager::ShowNotice("TombsOfRuin", "NightmareKingdomComplete", {{"number", "1"}});
}

}  // namespace dusk
