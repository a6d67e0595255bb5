/*
 * On start and at every kingdom change the controller copies the current progress into its stage
 * items, then rebuilds the layout, moves the hover marker and scrolls. That order matters, since
 * scrolling and the visibility test both read geometry that the rebuild settles. A map of another
 * kingdom only deactivates itself and stays subscribed, so a later change can show it again.
 */
#include "campaign/map/MapController.h"

#include <algorithm>
#include <stdexcept>

#include "campaign/CampaignManager.h"
#include "campaign/map/StageControllerV2.h"
#include "engine/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

engine::Color MapController::GetMaterial(StageState state) const {
    switch (state) {
        case StageState::Completed:
            return defeated;
        case StageState::Unlocked:
            return unlocked;
        // Locked and any value without a case of its own take the locked tint.
        default:
            return locked;
    }
}

float MapController::SnapPosition(int32_t index) {
    // Stage 11 gives 11 / 44 = 0.25 and stage 22 gives 0.5; an index below 0 or above 44 is
    // clamped to an end of the map.
    return std::clamp(static_cast<float>(index) / static_cast<float>(kLastStage), 0.0f, 1.0f);
}

void MapController::SnapTo(int32_t index) {
    if (engine::ui::ScrollView* scroll = scrollRect.get())
        scroll->SetVerticalNormalizedPosition(SnapPosition(index));
}

void MapController::OnDataChanged() {
    CampaignManager* campaign = CampaignManager::Instance();
    if (!campaign) return;
    if (kingdomIndex != campaign->CurrentKingdom()) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    const KingdomDifficultyProgress& progress = CampaignManager::Progress();
    // `attention` keeps the first completed stage whose first chest is unclaimed, -1 if there is
    // none. `playable` keeps the last unlocked stage and stays 0 when no stage is unlocked, so the
    // marker then goes to the first item.
    int32_t attention = -1;
    int32_t playable = 0;
    // SetData can throw out_of_range while the stages are not built. Items before the failing one
    // have their new data by then, but the marker and the scroll position stay as they were.
    try {
        for (size_t i = 0; i < battleStages.size(); ++i) {
            StageControllerV2* item = battleStages[i].get();
            if (!item || i >= progress.progress.size()) continue;
            const StageProgress& p = progress.progress[i];
            // A stage without chests has no flag to read and never needs attention.
            if (attention < 0 && p.state == StageState::Completed && !p.rewardsClaimed.empty() &&
                !p.rewardsClaimed[0])
                attention = static_cast<int32_t>(i);
            if (p.state == StageState::Unlocked) playable = static_cast<int32_t>(i);
            item->SetData(static_cast<int32_t>(i), p,
                          [this](StageState s) { return GetMaterial(s); });
        }
    } catch (const std::out_of_range&) {
        return;  // the stages are still being built
    }
    // The rebuild must come before SnapTo and InView, which depend on the content's size and the
    // buttons' positions.
    if (engine::ui::RectTransform* content = scrollContent.get())
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    if (engine::ui::RectTransform* hover = startHover.get();
        hover && static_cast<size_t>(playable) < battleStages.size())
        if (StageControllerV2* stage = battleStages[static_cast<size_t>(playable)].get())
            if (engine::ui::RectTransform* target = stage->ButtonTransform()) {
                // The marker becomes a child of the play button and its local position is reset,
                // so it sits on the button and scrolls along with it.
                hover->object().SetParent(&target->object(), false);
                hover->object().transform().SetLocalPosition({0, 0, 0});
            }
    // The stage to play next is always on screen when the map opens: the stage whose chest
    // waits is shown with it when both fit, else the one to play.
    const int32_t next = CampaignManager::CurrentStageIndex();
    if (attention >= 0) {
        // InView measures the view as it stands, so the snap has to come first. With a chest
        // waiting on stage 3 and stage 5 next, the map stays at 3 if the button of 5 is wholly
        // visible there, and otherwise snaps to 5.
        SnapTo(attention);
        if (InView(next)) return;
    }
    SnapTo(next);
}

bool MapController::InView(int32_t index) const {
    engine::ui::ScrollView* scroll = scrollRect.get();
    if (!scroll || index < 0 || static_cast<size_t>(index) >= battleStages.size()) return true;
    StageControllerV2* stage = battleStages[static_cast<size_t>(index)].get();
    engine::ui::RectTransform* button = stage ? stage->ButtonTransform() : nullptr;
    // Answering true when nothing can be measured makes OnDataChanged keep the position of the
    // waiting chest.
    if (!button) return true;
    engine::ui::RectTransform& view =
        scroll->viewport ? *scroll->viewport : engine::ui::RectOf(scroll->object());
    engine::Vec3 v[4], b[4];
    view.GetWorldCorners(v);
    button->GetWorldCorners(b);
    // Corners run from the bottom left clockwise: [0] is the lowest, [1] the highest.
    return b[0].y >= v[0].y && b[1].y <= v[1].y;
}

void MapController::OnStart() {
    OnDataChanged();
    CampaignManager::KingdomChanged.Add(this, &MapController::OnKingdomPopulated);
    subscribed_ = true;
}

void MapController::OnDestroy() {
    // The flag is set in OnStart, so an object destroyed before it started has no handler to
    // remove.
    if (subscribed_)
        CampaignManager::KingdomChanged.Remove(this, &MapController::OnKingdomPopulated);
}

}  // namespace dusk
