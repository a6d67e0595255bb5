#pragma once
// A horizontal page swiper: the content's active children are pages, each as wide as this
// rectangle, side by side. A swipe past swipeThreshold of a page width (or ChangePage) slides
// to the next page on unscaled time; onPageChangeBegin and onPageChangeEnd bracket the slide.
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace dusk::engine::ui {

class RectTransform;

class PageSwiper : public Behaviour, public IDragHandler {
  public:
    Ref<RectTransform> content;
    float transitionTime = 0.25f;
    float swipeThreshold = 0.2f;  // fraction of a page width
    Ease ease = Ease::OutCubic;
    Event<int> onPageChangeBegin;
    Event<int> onPageChangeEnd;

    int currentPage() const { return page_; }
    int pageCount() const;
    bool isChanging() const { return Tweens::IsLive(tween_); }
    // Slides to the page (clamped to the pages there are); instant jumps without a slide.
    void ChangePage(int index, bool instant = false);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnCreate() override;
    void OnStart() override;

  private:
    float PageWidth() const;
    void LayPages();
    int page_ = 0;
    TweenId tween_ = 0;
    float dragStartX_ = 0;
    Vec2 dragStartLocal_;
};

}  // namespace dusk::engine::ui
