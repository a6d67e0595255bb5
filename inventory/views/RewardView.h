#pragma once
// The shared tile that shows one reward: of its seven kind tiles only the one matching the
// reward is shown. A view given a tile maker makes each kind's tile when a reward first needs
// it, so a list of rewards holds one tile each rather than seven. It only displays; paying is
// the caller's business.
#include <optional>

#include "core/rewards/RewardConfig.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {
class MiscRewardView;
class FragmentRewardView;
class ChestRewardView;
class MinionRewardView;
class EquipmentRewardView;
class SkinRewardView;
class CurrencyRewardView;
}  // namespace dusk

namespace dusk::quest {

class RewardView : public engine::Behaviour {
  public:
    enum class Tile { Currency, Misc, Fragment, Minion, Chest, Equipment, Skin };
    // Makes the tile of a kind and sets its field; called only for a field that is empty.
    using TileMaker = void (*)(RewardView& view, Tile tile);

    bool debugInEditor = false;
    TileMaker makeTile = nullptr;
    engine::Ref<MiscRewardView> miscReward;
    engine::Ref<FragmentRewardView> fragmentReward;
    engine::Ref<ChestRewardView> chestReward;
    engine::Ref<MinionRewardView> minionReward;
    engine::Ref<EquipmentRewardView> equipmentReward;
    engine::Ref<SkinRewardView> skinReward;
    engine::Ref<CurrencyRewardView> currencyReward;

    // Stores the model and redraws; no model leaves the tile as it was.
    void SetModel(std::optional<RewardConfig> model);
    const std::optional<RewardConfig>& Model() const { return model; }
    void UpdateView();
    // The tile a reward is shown on; none for a reward no tile shows.
    static std::optional<Tile> TileOf(const RewardConfig& reward);

  private:
    bool HasTile(Tile tile) const;  // whether the kind's tile is made
    std::optional<RewardConfig> model;
};

}  // namespace dusk::quest
