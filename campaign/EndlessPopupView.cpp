/*
 * Fills the endless popup from EndlessManager and the battle context. Creation takes the authored
 * texts out of the labels, enabling hands the latest reward to its pop-up and writes the record,
 * and each tick refreshes the team's power. The slots are built on the first tick with network
 * time and again whenever UpdateRewards is called. Without a manager the slots are all empty and
 * play does nothing.
 */
#include "campaign/EndlessPopupView.h"

#include <fmt/format.h>

#include "battle/flow/IBattleContext.h"
#include "campaign/EndlessManager.h"
#include "campaign/endless/EndlessRewardPopup.h"
#include "campaign/endless/EndlessRewardView.h"
#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "core/time/DateTimeManager.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/Minion.h"
#include "inventory/views/RewardView.h"
#include "platform/localization/Localization.h"

namespace dusk {

using engine::SceneObject;

void EndlessPopupView::OpenPage() { object().SetActive(true); }

bool EndlessPopupView::ReopenOnStart() { return EndlessManager::RestoreView(); }

void EndlessPopupView::OnCreate() {
    Popup::OnCreate();
    if (engine::ui::Label* r = Record.get()) _recordWaveString = std::exchange(r->text, {});
    // The authored text is kept as the format for the power, and the label stays blank until a
    // tick fills it.
    if (engine::ui::Label* t = Team.get()) _teamString = std::exchange(t->text, {});
}

void EndlessPopupView::OnEnable() {
    Popup::OnEnable();
    if (!EndlessManager::Instance()) return;
    if (auto latest = EndlessManager::LatestReward(); latest && EndlessRewardPopup)
        EndlessRewardPopup->SetModel(latest->Reward, true);
    // Cleared here and not in ReopenOnStart, so merely asking leaves the request standing until
    // the popup opens.
    EndlessManager::RestoreView() = false;
    if (engine::ui::Label* r = Record.get()) {
        const std::string term = platform::Localization::GetTranslation("Common/WaveRecord")
                                     .value_or("Record: [record]");
        r->text = TextReplace::ProcessDynamicText(
            term, {{"record", std::to_string(EndlessManager::MaxWave())}});
    }
}

void EndlessPopupView::OnDisable() {
    Popup::OnDisable();
    if (engine::ui::Label* r = Record.get()) r->text.clear();
}

void EndlessPopupView::OnTick() {
    // The slots wait for network time: their timers count from it.
    if (!_rewardsShown && DateTimeManager::IsReady()) {
        // Disabling does not reset this, so reopening the same popup does not rebuild the slots; a
        // later change to the list needs its own call to UpdateRewards.
        _rewardsShown = true;
        UpdateRewards();
    }
    engine::ui::Label* team = Team.get();
    battle::IBattleContext* context = Context();
    if (!team || !context) return;
    double power = 0;
    for (const Minion& m : context->Minions()) power += m.PowerWithEquipment();
    const std::string format = _teamString.empty() ? "{0}" : _teamString;
    // The format comes from the label and is known only at run time, hence fmt::runtime in place
    // of the compile-time check.
    team->text = fmt::format(fmt::runtime(format), NumberFilter::Format(power)) +
                 " <size=150%><sprite name=\"icon_power\"></size>";
}

void EndlessPopupView::PressedPlay() {
    if (EndlessManager::Instance()) EndlessManager::Enter();
}

void EndlessPopupView::UpdateRewards() {
    SceneObject* container = Rewards.get();
    if (!container || !SlotTemplate) return;
    for (SceneObject* child : container->children()) {
        // Out of the list at once, so the new slots count from 0.
        child->SetParent(nullptr, false);
        engine::Engine::Destroy(*child);
    }
    auto addSlot = [&](std::shared_ptr<EndlessReward> reward) {
        SceneObject& slot = SlotTemplate.Instantiate(container);
        // Must come before the other view, which takes the pointer by move. A null reward becomes
        // an empty optional here.
        if (auto* view = slot.GetComponentInChildren<quest::RewardView>(true))
            view->SetModel(reward ? std::optional(reward->Reward) : std::nullopt);
        if (auto* view = slot.GetComponent<EndlessRewardView>()) view->SetModel(std::move(reward));
    };
    int shown = 0;
    if (EndlessManager::Instance()) {
        const auto latest = EndlessManager::LatestReward();
        for (const auto& reward : EndlessManager::Rewards()) {
            // The latest reward is already in the list, so it is left out by pointer while its
            // pop-up shows it. With three held, one of them the latest, two slots are filled and
            // two are empty.
            if (reward == latest) continue;
            addSlot(reward);
            ++shown;
        }
    }
    for (; shown < kSlots; ++shown) addSlot(nullptr);
}

}  // namespace dusk
