/*
 * Ends an endless run when the combat context reports a loss. The handler silences the battle,
 * asks the endless manager for a reward, raises the record wave if it was beaten, fills in the
 * text and the reward view, then shows the screen and stops time.
 */
#include "campaign/endless/TheEndView.h"

#include "battle/flow/BattleManager.h"
#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessWaveController.h"
#include "core/audio/AudioManager.h"
#include "core/text/TextReplace.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "inventory/views/RewardView.h"
#include "platform/localization/Localization.h"
#include "ui/ConfirmationController.h"

namespace dusk {

void TheEndView::OnCreate() {
    if (engine::SceneObject* v = View.get()) v->SetActive(false);
}

void TheEndView::OnStart() {
    // The context is kept so that OnDestroy unsubscribes from the same one; it may be null, and
    // then no loss is heard.
    _context = combat_v2::CombatContextProvider::Context();
    if (_context) _context->OnCombatLost().Add(this, &TheEndView::OnCombatLost);
}

void TheEndView::OnDestroy() {
    if (_context) _context->OnCombatLost().Remove(this, &TheEndView::OnCombatLost);
    _context = nullptr;
}

void TheEndView::OnCombatLost(battle::IBattleContext*) {
    // A second loss in the same run must not draw a second chest.
    if (_shown) return;
    _shown = true;
    AudioManager::MuteSfx();
    ConfirmationController::Close();
    const int32_t wave = WaveController ? WaveController->CurrentWave() : 0;
    // Stays empty when there is no manager or GiveReward yields nothing; the text below then uses
    // the no-room key.
    std::optional<RewardConfig> reward;
    if (EndlessManager::Instance()) {
        reward = EndlessManager::GiveReward(wave);
        if (EndlessManager::MaxWave() < wave) EndlessManager::MaxWave(wave);
    }
    if (engine::ui::Label* d = Description.get()) {
        const std::string key =
            std::string("Battle/") + (reward ? "ReachNewReward" : "ReachNewRewardNoRoom");
        // A missing translation falls back to the key itself, so the label is not left blank.
        d->text = TextReplace::ProcessDynamicText(
            platform::Localization::GetTranslation(key).value_or(key),
            {{"wave", std::to_string(wave)}});
    }
    if (quest::RewardView* r = Reward.get()) r->SetModel(reward);
    if (engine::SceneObject* v = View.get()) v->SetActive(true);
    engine::Time::SetScale(0);
}

void TheEndView::PressedMenu() { battle::BattleManager::Menu(false); }

}  // namespace dusk
