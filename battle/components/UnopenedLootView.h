#pragma once
// The victory screen's row of the loot left unopened on the field: each chest shows there, and a
// tap on it opens that loot as a tap on the field would, so a battle won by auto battle, whose
// end panel covers the field, loses none.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::battle {

class BattleLootController;

class UnopenedLootView : public engine::Behaviour {
  public:
    static constexpr float kChestSize = 80;
    engine::Ref<engine::SceneObject> container;  // the row the chests go into

    // Shown with the screen: one chest for each loot not yet opened.
    void OnEnable() override;
    // The loot the row shows, in the order of its chests.
    const std::vector<engine::Ref<BattleLootController>>& Shown() const { return shown_; }

  private:
    std::vector<engine::Ref<BattleLootController>> shown_;
};

}  // namespace dusk::battle
