#pragma once
// The list of every card a summon or chest can give, each with its chance; which bag the list
// shows is set on its provider. Showing it refreshes the list.
#include "engine/Ref.h"
#include "ui/Popup.h"

namespace dusk {

class InventoryPooledDataProvider;

class OddsPopupView : public Popup {
  public:
    // The list's provider; the one on this object when unset.
    engine::Ref<InventoryPooledDataProvider> DataProvider;

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace dusk
