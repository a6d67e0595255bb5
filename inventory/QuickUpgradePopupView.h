#pragma once
// The quick-upgrade dialog of one rank: lists the found cards that reach it, and a press ranks
// up every row that takes part, paying with the fodder the scan reserved.
#include "engine/Ref.h"
#include "inventory/FodderSelectionPopupView.h"
#include "ui/Popup.h"

namespace dusk {

namespace engine::ui {
class Button;
}
class ItemDatabaseObject;
class QuickUpgradePooledDataProvider;

class QuickUpgradePopupView : public Popup {
  public:
    engine::Ref<ItemDatabaseObject> database;  // the cards database when unset
    engine::Ref<engine::ui::Button> UpgradeButton;
    engine::Ref<dusk::FodderSelectionPopupView> FodderSelectionPopupView;

    // Shows the dialog listing the cards that rank up to `rank`.
    void Enable(int rank);
    void PressedButton();

    void OnCreate() override;
    void OnDisable() override;

  private:
    engine::Ref<QuickUpgradePooledDataProvider> _dataProvider;
};

}  // namespace dusk
