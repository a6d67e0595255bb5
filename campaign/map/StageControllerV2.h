#pragma once
// A stage item on the campaign map: its play button (pressable while the stage is the one to
// play), its visuals, and its chest items, which it claims and opens.
#include <cstdint>
#include <functional>
#include <vector>

#include "campaign/kingdoms/StageProgress.h"
#include "campaign/map/ChestState.h"
#include "core/types/StageDifficulty.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class Image;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk {

class ChestControllerV2;

class StageControllerV2 : public engine::Behaviour {
  public:
    // The tint of a stage state; the map supplies its own.
    using MaterialProvider = std::function<engine::Color(StageState)>;

    std::vector<engine::Ref<ChestControllerV2>> reward;  // element j: chest j of the stage
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    std::vector<engine::Ref<engine::SceneObject>> unlockedVisuals;

    int32_t Index() const { return _stageIndex; }
    const StageProgress& Data() const { return data; }
    engine::ui::RectTransform* ButtonTransform() const;

    void SetData(int32_t stageIndex, const StageProgress& value, MaterialProvider materialProvider);
    // std::out_of_range when the item has chests and the stage is not built yet.
    void OnStateChanged();
    bool IsRewardClaimed(const ChestControllerV2& chest) const;
    // Records the claim and starts the chest's opening on the inventory manager, so it ends
    // even when the map hides meanwhile.
    void ClaimChest(const ChestControllerV2& chest);

    void OnTick() override;

    // Shared by both stage item forms. Calls `apply(j, chestIndex, state)` for each chest item
    // j of `count`, with a null chestIndex for items past the stage's chests (they hide).
    // std::out_of_range when the stage is not built yet.
    using ChestStateSink = std::function<void(size_t, const int32_t*, ChestState)>;
    static void ApplyChestStates(int32_t stageIndex, const StageProgress& data, size_t count,
                                 const ChestStateSink& apply);
    // Records claim `rewardId` of the stage in `data` and the campaign, then starts the chest's
    // opening on the inventory manager and the rating prompt on `host`.
    // The kingdom and difficulty are the item's own (MapPlace), never the current ones: a
    // hidden map of another kingdom hears claim-all too.
    struct MapPlace {
        int32_t kingdom = 0;
        StageDifficulty difficulty = StageDifficulty::Normal;
    };
    // The current kingdom and difficulty, whose progress a map lays out.
    static MapPlace CurrentPlace();
    static void ClaimAndOpen(engine::Behaviour& host, MapPlace place, int32_t stageIndex,
                             int32_t rewardId, int32_t chestIndex, StageProgress& data);

  private:
    int32_t RewardId(const ChestControllerV2& chest) const;
    static engine::Routine<> RatingPrompt(int32_t stageIndex, StageDifficulty difficulty);

    int32_t _stageIndex = 0;
    MapPlace _place;  // where `data` comes from, set with it
    MaterialProvider _getMaterial;
    StageProgress data;
};

}  // namespace dusk
