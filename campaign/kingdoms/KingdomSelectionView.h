#pragma once
// The kingdom selection screen: one page per kingdom on a page swiper, opened on the current
// kingdom's page.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace dusk::engine::ui {
class PageSwiper;
}

namespace dusk {

class KingdomSelectionView : public engine::Behaviour {
  public:
    int32_t Index = 0;  // the kingdom shown
    engine::Ref<engine::ui::PageSwiper> _horizontalScrollSnap;

    // Shows the kingdom's page.
    void ShowPage(int32_t index);

    void OnCreate() override;
    void OnEnable() override;

  private:
    void PageChanged(int page);
    void SyncToggles();
    engine::Routine<> MoveToCurrent();
};

}  // namespace dusk
