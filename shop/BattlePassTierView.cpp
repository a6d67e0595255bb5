/*
 * Binds one tier row to its two rewards and refreshes their state by polling.
 * BattlePassTierView::SetModel hands both reward views the same 0-based tier, and on their ticks
 * they ask BattlePassManager what is reached and claimed. A press only calls the manager's claim;
 * the marks follow at a later tick, once the manager reports it.
 */
#include "shop/BattlePassTierView.h"

#include <stdexcept>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/views/RewardView.h"
#include "shop/BattlePassManager.h"

namespace dusk::battle_pass {

namespace {
// Lets Model return a reference even when there is no RewardView.
const std::optional<RewardConfig> kNone;
}

void BattlePassRewardView::OnCreate() {
    _button = object().GetComponent<engine::ui::Button>();
    if (_button) _button->onClick.Add(this, &BattlePassRewardView::PressedButton);
}

void BattlePassRewardView::SetModel(int tier, std::optional<RewardConfig> model) {
    _tier = tier;
    if (Reward) Reward->SetModel(std::move(model));
}

const std::optional<RewardConfig>& BattlePassRewardView::Model() const {
    return Reward ? Reward->Model() : kNone;
}

// CurrentTier counts tiers reached while _tier starts at 0: with a CurrentTier of 3, indices 0 to
// 2 pass, which the rows show as tiers 1 to 3.
bool BattlePassRewardView::Claimable() const {
    const bool reached = _tier < BattlePassManager::CurrentTier();
    return Type == RewardType::Free ? reached : reached && BattlePassManager::Premium();
}

bool BattlePassRewardView::Claimed() const {
    return Type == RewardType::Free ? BattlePassManager::FreeRewardClaimed(_tier)
                                    : BattlePassManager::PremiumRewardClaimed(_tier);
}

void BattlePassRewardView::OnTick() {
    // A tier without a reward on this track leaves its marks and button as they were.
    if (!Model()) return;
    const bool claimable = Claimable();
    const bool claimed = Claimed();
    if (Type == RewardType::Premium && Lock) Lock->SetActive(!BattlePassManager::Premium());
    if (Collected) Collected->SetActive(claimed);
    if (_button) _button->interactable = claimable && !claimed;
    if (Notification) Notification->SetActive(claimable && !claimed);
}

void BattlePassRewardView::PressedButton() {
    if (!Model() || (Type == RewardType::Premium && !BattlePassManager::Premium())) return;
    // The claim grants the tier's reward once and records it after the grant worked.
    switch (Type) {
        case RewardType::Free:
            BattlePassManager::ClaimFreeReward(_tier);
            break;
        case RewardType::Premium:
            BattlePassManager::ClaimPremiumReward(_tier);
            break;
        // Type is a public field over int32_t, so it can hold a value outside the enumerators,
        // which must not claim anything.
        default:
            throw std::out_of_range("BattlePassRewardView: no such reward type");
    }
}

void BattlePassTierView::SetModel(int tier, std::optional<RewardConfig> freeReward,
                                  std::optional<RewardConfig> premiumReward) {
    _tier = tier;
    if (FreeReward) FreeReward->SetModel(tier, std::move(freeReward));
    if (PremiumReward) PremiumReward->SetModel(tier, std::move(premiumReward));
    if (Tier) Tier->text = std::to_string(tier + 1);
}

void BattlePassTierView::OnTick() {
    // The exact opposite of the reached test in Claimable, so keep the two comparisons in step.
    if (Locked) Locked->SetActive(_tier >= BattlePassManager::CurrentTier());
}

}  // namespace dusk::battle_pass
