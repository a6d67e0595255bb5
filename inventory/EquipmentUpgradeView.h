#pragma once
// The upgrade panel of the equipment view: pieces given up as fodder (each worth dust by its
// rank) and owned dust poured in with the dust control reach a rank; the upgrade applies every
// reached rank at once, pays back the fodder's surplus as owned dust and takes owned dust only
// for what the fodder does not cover.
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/BagObject.h"
#include "inventory/Item.h"

namespace dusk {

namespace engine::ui {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine::ui
class EquipmentDustButton;
class EquipmentDustConfigReference;
class EquipmentObject;
class EquipmentView;
class InventoryPooledDataProvider;
class ItemDatabaseObject;
class PreviewEquipmentButton;
struct EquipmentDustConfig;

class EquipmentUpgradeView : public engine::Behaviour {
  public:
    engine::Ref<PreviewEquipmentButton> currentPreview, upgradePreview;
    engine::Ref<engine::SceneObject> arrowObject, spacer;
    engine::Ref<engine::ui::Image> sliderImage;
    engine::Ref<engine::ui::Button> upgradeButton;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Label> progressText;
    engine::Ref<EquipmentDustButton> dustButton;
    engine::Ref<dusk::EquipmentView> equipmentView;
    engine::Ref<InventoryPooledDataProvider> fodderDataProvider;
    engine::Ref<engine::SceneObject> gridObject;
    std::string maxedFill = "ProgressBarFull", normalFill = "ProgressBar";
    engine::Ref<engine::SceneObject> gradient;  // the maxed bar's glow
    // --- the inventory's when unset ---
    engine::Ref<ItemDatabaseObject> database;
    engine::Ref<BagObject> equipmentBag, fodderBag, dustBag;
    engine::Ref<EquipmentDustConfigReference> dustConfig;

    const EquipmentDustConfig& DustConfig() const;
    int AccumulatedCost() const;
    int NextAccumulatedCost() const;
    int FodderDust() const;
    int OwnedDust() const;
    int DustUsed() const;
    bool UpgradeIsMaxRank() const;
    bool UpgradeMaxed() const;
    bool ItemMaxed() const;
    int UpgradeRank() const { return _upgradeRank; }
    std::shared_ptr<dusk::Item> Item() const { return _item; }
    std::shared_ptr<dusk::Item> UpgradeItem() const { return _upgradeItem; }
    BagObject* EquipmentBag() const;
    BagObject* FodderBag() const { return fodderBag.get(); }

    // Shows the piece (nothing for none).
    void SetData(std::shared_ptr<dusk::Item> item);
    void SetDataFromEditor();
    // Takes nothing and raises nothing when a fodder piece left the equipment bag, is worn, or
    // the owned dust no longer covers the rest of the price.
    void Upgrade();
    void UpdateView();
    void FodderChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    void DustChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    // 0 without prices.
    int UpgradeCost(int rank) const;
    void SetUpgradeRank(int value);
    void UpdateUpgradePreview();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const EquipmentObject* ItemObject() const;
    BagObject* DustBag() const;
    void Listen(bool on);

    std::shared_ptr<dusk::Item> _item, _upgradeItem;
    int _upgradeRank = 0;
    bool listening_ = false;
};

}  // namespace dusk
