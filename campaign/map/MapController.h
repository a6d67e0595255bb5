#pragma once
// A kingdom's campaign map: lays its stage items out from the current progress, puts the
// hover marker on the stage to play and scrolls to the stage that needs attention. Only the
// current kingdom's map shows; every kingdom change lays it out again.
#include <cstdint>
#include <vector>

#include "campaign/kingdoms/StageProgress.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class RectTransform;
class ScrollView;
}  // namespace dusk::engine::ui

namespace dusk {

class StageControllerV2;

class MapController : public engine::Behaviour {
  public:
    static constexpr int32_t kLastStage = 44;

    engine::Ref<engine::ui::RectTransform> scrollContent;
    engine::Ref<engine::ui::ScrollView> scrollRect;
    int32_t kingdomIndex = 0;
    engine::Ref<engine::ui::RectTransform> startHover;
    engine::Color locked = engine::Color::White();
    engine::Color defeated = engine::Color::White();
    engine::Color unlocked = engine::Color::White();
    std::vector<engine::Ref<StageControllerV2>> battleStages;

    engine::Color GetMaterial(StageState state) const;
    // A layout before the stages are built stops; KingdomChanged lays the map out again.
    void OnDataChanged();
    void OnKingdomPopulated() { OnDataChanged(); }
    // 0 at stage index 0 (the bottom), 1 at the last stage.
    void SnapTo(int32_t index);
    static float SnapPosition(int32_t index);

    void OnStart() override;
    void OnDestroy() override;

  private:
    // Whether the play button of stage `index` lies wholly inside the scrolled view as it is now;
    // true when the map cannot tell (no view or no such stage).
    bool InView(int32_t index) const;
    bool subscribed_ = false;
};

}  // namespace dusk
