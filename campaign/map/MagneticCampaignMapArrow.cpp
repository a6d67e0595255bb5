/*
 * Each tick compares two check rectangles with the scroll view's viewport and fades three arrows
 * to match: below or above when the stage is out of view, the map arrow when it is in view. The
 * fade state held by each FloatingUITween is the only memory between ticks; the wanted state is
 * worked out anew each time. A tap comes back through ArrowPressed, which turns the current stage
 * index into a normalized position and tweens the scroll view to it.
 */
#include "campaign/map/MagneticCampaignMapArrow.h"

#include <algorithm>
#include <cmath>

#include "campaign/CampaignManager.h"
#include "campaign/map/FloatingUITween.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace dusk {

namespace {
using State = FloatingUITween::FadeState;

// The progress of a kingdom at the campaign's difficulty; null while the campaign has none.
const KingdomDifficultyProgress* ProgressOf(int32_t kingdomIndex) {
    CampaignManager* campaign = CampaignManager::Instance();
    if (!campaign || kingdomIndex < 0 ||
        kingdomIndex >= static_cast<int32_t>(campaign->kingdoms.size()))
        return nullptr;
    dusk::Kingdom* kingdom = campaign->kingdoms[static_cast<size_t>(kingdomIndex)].get();
    if (!kingdom) return nullptr;
    // The entry, its value and its progress reference are tested in turn before Progress() is
    // called, so callers need only one null check.
    const auto& lookup = kingdom->DifficultiesLookup();
    auto it = lookup.find(campaign->currentDifficulty);
    if (it == lookup.end() || !it->second || !it->second->kingdomProgressReference) return nullptr;
    return &it->second->Progress();
}

void FadeUnless(FloatingUITween* arrow, State already, bool fadeIn) {
    if (arrow && arrow->fadeState != already) arrow->Fade(fadeIn);
}

// Deactivates the object and sets its state directly, without a fade; the next tick that finds
// stages left activates it again and compares against this state.
void Hide(FloatingUITween* arrow, State state) {
    if (!arrow) return;
    arrow->object().SetActive(false);
    arrow->fadeState = state;
}
}  // namespace

void MagneticCampaignMapArrow::OnTick() {
    const KingdomDifficultyProgress* progress = ProgressOf(kingdomIndex);
    if (!progress) return;
    FloatingUITween* below = belowArrow.get();
    FloatingUITween* above = aboveArrow.get();
    FloatingUITween* map = mapArrow.get();
    // The comparison also holds for an empty progress list with nothing cleared, 0 >= 0, so the
    // arrows hide then too.
    if (progress->ClearedStages() >= static_cast<int32_t>(progress->progress.size())) {
        Hide(above, State::FadedIn);
        Hide(below, State::FadedIn);
        Hide(map, State::FadedOut);
        return;
    }
    for (FloatingUITween* a : {below, above, map})
        if (a) a->object().SetActive(true);
    const ViewportStatus status = GetViewportStatus();
    if (status.outsideView) {
        // Fade does nothing while another fade runs, so a request may be dropped. The comparison
        // with the wanted state is repeated every tick and asks again once the running fade has
        // ended.
        if (status.direction == OutsideViewDirection::Below && below &&
            below->fadeState != State::FadedIn)
            below->Fade(true);
        else if (status.direction == OutsideViewDirection::Above && above &&
                 above->fadeState != State::FadedIn)
            above->Fade(true);
        FadeUnless(map, State::FadedOut, false);
    } else {
        FadeUnless(below, State::FadedOut, false);
        FadeUnless(above, State::FadedOut, false);
        FadeUnless(map, State::FadedIn, true);
    }
}

void MagneticCampaignMapArrow::OnDisable() {
    // Leaves the arrows transparent and marked FadedOut, so that after the map is enabled again
    // the arrow it needs fades in from zero.
    for (FloatingUITween* a : {belowArrow.get(), aboveArrow.get(), mapArrow.get()}) {
        if (!a) continue;
        a->fadeState = State::FadedOut;
        if (engine::ui::CanvasGroup* g = a->fadeGroup.get()) g->alpha = 0;
    }
}

MagneticCampaignMapArrow::ViewportStatus MagneticCampaignMapArrow::StatusOf(
    const engine::ui::RectTransform& rect) const {
    // Dereferences scrollRect without a test; GetViewportStatus checks it first, and any other
    // caller must do the same.
    const engine::ui::RectTransform& view = scrollRect->viewRect();
    const engine::Rect bounds = view.rect();
    const float xMin = bounds.x, yMin = bounds.y;
    const float xMax = xMin + bounds.width, yMax = yMin + bounds.height;
    engine::Vec3 corners[4];
    rect.GetWorldCorners(corners);
    // Both flags start true and each corner can only clear them. With a viewport from y -300 to
    // 300 and corners inside its width, a rectangle from 350 to 450 clears allBelow alone and is
    // Above; one from 250 to 350 has corners inside, which clear both flags, so it counts as in
    // view.
    bool allAbove = true, allBelow = true;
    for (const engine::Vec3& world : corners) {
        // The corners come in world space and the bounds are local to the viewport, so each corner
        // is converted before the two are compared.
        const engine::Vec3 p = view.object().transform().InverseTransformPoint(world);
        const bool inside = xMin <= p.x && p.x < xMax && yMin <= p.y && p.y < yMax;
        if (inside || p.y < yMin) allAbove = false;
        if (inside || p.y > yMax) allBelow = false;
    }
    ViewportStatus status;
    status.outsideView = allAbove || allBelow;
    status.direction = allAbove   ? OutsideViewDirection::Above
                       : allBelow ? OutsideViewDirection::Below
                                  : OutsideViewDirection::None;
    return status;
}

MagneticCampaignMapArrow::ViewportStatus MagneticCampaignMapArrow::GetViewportStatus() const {
    // The default status returned here reads as in view, so OnTick fades the below and above
    // arrows out and the map arrow in.
    if (!aboveCheckRect || !scrollRect) {
        engine::Log::Warning(
            "MagneticCampaignMapArrow: the check rectangle or the scroll view "
            "is not assigned");
        return {};
    }
    // The above rectangle is asked first and its answer stands if it is outside the view in either
    // direction; the below rectangle decides only when the first one is visible.
    ViewportStatus status = StatusOf(*aboveCheckRect);
    if (status.outsideView || !belowCheckRect) return status;
    return StatusOf(*belowCheckRect);
}

void MagneticCampaignMapArrow::ArrowPressed() {
    if (!ProgressOf(kingdomIndex)) return;
    ScrollToIndex(CampaignManager::CurrentStageIndex() + 1);
}

void MagneticCampaignMapArrow::ScrollToIndex(int index) {
    if (!contentPanel) return;
    const size_t n = contentPanel->object().childCount();
    if (n < 2) return;  // no spacing between entries to scroll by
    // Dividing by n - 1 puts the first entry at 0 and the last at 1: with 45 children, index 11
    // gives 11 / 44 = 0.25. ArrowPressed adds 1 to the stage index, so the value can pass the end;
    // 45 / 44 is clamped to 1.
    const float x = std::clamp(static_cast<float>(index) / static_cast<float>(n - 1), 0.0f, 1.0f);
    ScrollToNormalizedPosition(x);
}

void MagneticCampaignMapArrow::ScrollToNormalizedPosition(float normalizedPosition) {
    engine::ui::ScrollView* view = scrollRect.get();
    // A NaN would pass through the clamp below unchanged, so values that are not finite are
    // refused here.
    if (!view || !view->content || !std::isfinite(normalizedPosition)) return;
    const float range = view->content->size().y - view->viewRect().size().y;
    if (!(range > 0)) return;  // content no taller than its viewport: nowhere to scroll
    const float target = std::clamp(normalizedPosition, 0.0f, 1.0f);
    // The callback captures a Ref and tests it at each step instead of keeping the raw pointer,
    // because the tween outlives this call.
    engine::Ref<engine::ui::ScrollView> scroll(view);
    engine::Tweens::Value(&object(), view->verticalNormalizedPosition(), target, scrollSpeed,
                          [scroll](float v) {
                              if (scroll) scroll->SetVerticalNormalizedPosition(v);
                          });
}

}  // namespace dusk
