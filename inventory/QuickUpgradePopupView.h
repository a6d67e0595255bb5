#pragma once
// Stand-in for the quick-upgrade dialog until it is built: it holds the fodder selection popup
// its rows' requirement cards open.
#include "engine/Ref.h"
#include "inventory/FodderSelectionPopupView.h"
#include "ui/Popup.h"

namespace dusk {

class QuickUpgradePopupView : public Popup {
  public:
    engine::Ref<dusk::FodderSelectionPopupView> FodderSelectionPopupView;
};

}  // namespace dusk
