#include "inventory/ItemTilePrefabs.h"

#include <map>
#include <stdexcept>

#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/ArmoryEquipmentButton.h"
#include "inventory/ArmoryMinionCardButton.h"
#include "inventory/ArmoryMinionCardPooledView.h"
#include "inventory/BagChestPooledView.h"
#include "inventory/BagMinionFragmentPooledView.h"
#include "inventory/BagMiscPooledView.h"
#include "inventory/ChestOddsMinionCardButton.h"
#include "inventory/ChestOddsMinionCardPooledView.h"
#include "inventory/ChestPooledView.h"
#include "inventory/EquippedEquipmentButton.h"
#include "inventory/FodderEquipmentButton.h"
#include "inventory/FodderSelectionMinionCardView.h"
#include "inventory/GachaOddsMinionCardButton.h"
#include "inventory/GachaOddsMinionCardView.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemNotificationView.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/PreviewChestButton.h"
#include "inventory/PreviewEquipmentButton.h"
#include "inventory/PreviewMinionChestButton.h"
#include "inventory/PreviewMinionFragmentButton.h"
#include "inventory/PreviewMinionFragmentPooledView.h"
#include "inventory/PreviewMiscButton.h"
#include "inventory/PreviewMiscPooledView.h"
#include "inventory/QuickUpgradeMinionCardButton.h"
#include "inventory/QuickUpgradeMinionResultButton.h"
#include "inventory/RewardMinionCardButton.h"
#include "inventory/RewardMinionCardPooledView.h"
#include "inventory/SelectionMinionCardButton.h"
#include "inventory/SelectionMinionCardPooledView.h"
#include "inventory/SummonOddsMinionCardButton.h"
#include "inventory/SummonOddsMinionCardPooledView.h"
#include "inventory/TeamMinionCardButton.h"
#include "inventory/TeamMinionCardPooledView.h"
#include "inventory/UpgradeMinionCardButton.h"
#include "inventory/UpgradeMinionResultButton.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

constexpr const char* kMinionBaseValues = "battle/MinionBaseValues";

// The databases and base values the faces read, as the game's inventory holds them.
void Defaults(MinionCardFace& f) {
    if (!f.Database) f.Database = InventoryManager::CardsDatabase();
    if (!f.MinionBase)
        f.MinionBase = &engine::Resources::Load<MinionBaseValuesReference>(kMinionBaseValues);
}
void Defaults(MinionFragmentFace& f) {
    if (!f.Database) f.Database = InventoryManager::FragmentsDatabase();
    if (!f.MinionBase)
        f.MinionBase = &engine::Resources::Load<MinionBaseValuesReference>(kMinionBaseValues);
}
void Defaults(ChestFace& f) {
    if (!f.Database) f.Database = InventoryManager::ChestsDatabase();
}
void Defaults(MiscFace& f) {
    if (!f.Database) f.Database = InventoryManager::MiscDatabase();
}
void Defaults(EquipmentFace& f) {
    if (!f.Database) f.Database = InventoryManager::EquipmentDatabase();
}

// A card with one more label below it: the chance of an odds card, the count of a preview.
engine::SceneObject& CardWithLabel(engine::SceneObject& tile, const char* name) {
    engine::SceneObject& root = ItemTileLayout::Card(tile);
    engine::SceneObject& below = tile.CreateChild(name);
    engine::ui::RectTransform& rt = engine::ui::RectOf(below);
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.sizeDelta = {110, 22};
    rt.SetAnchoredPosition({0, -80});
    auto& label = below.AddComponent<engine::ui::Label>();
    label.fontSize = 18;
    label.alignment = engine::TextAlign::Center;
    return root;
}
engine::SceneObject& OddsCard(engine::SceneObject& tile) { return CardWithLabel(tile, "Chance"); }
engine::SceneObject& CountedCard(engine::SceneObject& tile) {
    return CardWithLabel(tile, "Amount");
}

// The new-item dot on the top right corner of a tile's frame (104 by 134, centred); hidden until
// the tile is given an unseen item.
ItemNotificationView& AddBadge(engine::SceneObject& root, engine::SceneObject& card) {
    engine::SceneObject& dot =
        LayoutHelpers::Child(card, "Notification", {0.5f, 0.5f}, {48, 63}, {20, 20});
    auto& image = dot.AddComponent<engine::ui::Image>();
    image.color = engine::Color::FromBytes(230, 50, 60);
    image.raycastTarget = false;
    dot.SetActive(false);
    auto& badge = root.AddComponent<ItemNotificationView>();
    badge.notification = &dot;
    return badge;
}

// `badge`: the tile shows a collection item the player has not looked at yet.
// The builders by class name, for the variants a screen builds on them.
std::map<std::string, engine::Prefabs::Builder>& Builders() {
    static std::map<std::string, engine::Prefabs::Builder> builders;
    return builders;
}

template <class T>
void Register(const char* className, engine::SceneObject& (*layout)(engine::SceneObject&),
              bool badge = false) {
    auto& builder = Builders()[className] = [layout, badge](engine::SceneObject& root) {
        engine::SceneObject& card = layout(root);
        root.AddComponent<engine::ui::Image>().color = engine::Color::Clear();  // takes the taps
        root.AddComponent<engine::ui::Button>();
        T& face = root.AddComponent<T>();
        if (badge) face.notificationView = &AddBadge(root, card);
        face.OnValidate();
        Defaults(face);
    };
    engine::Prefabs::Register(ItemTilePrefabs::Name(className), builder);
}

// A card with a caption under it ("1/2" of a requirement, the power gain of a result).
engine::SceneObject& CaptionedCard(engine::SceneObject& tile, const char* caption) {
    engine::SceneObject& root = ItemTileLayout::Card(tile);
    engine::SceneObject& text = LayoutHelpers::Child(tile, caption, {0.5f, 0}, {0, -16}, {120, 26});
    auto& label = text.AddComponent<engine::ui::Label>();
    label.fontSize = 20;
    label.alignment = engine::TextAlign::Center;
    return root;
}
engine::SceneObject& AmountCard(engine::SceneObject& tile) { return CaptionedCard(tile, "Amount"); }
engine::SceneObject& PowerCard(engine::SceneObject& tile) { return CaptionedCard(tile, "Power"); }
// An equipment tile with the mark of a chosen fodder piece.
engine::SceneObject& SelectableEquipment(engine::SceneObject& tile) {
    engine::SceneObject& root = ItemTileLayout::Equipment(tile);
    engine::SceneObject& mark =
        LayoutHelpers::Child(root, "Selected", {0.5f, 0.5f}, {0, 0}, {104, 134});
    auto& image = mark.AddComponent<engine::ui::Image>();
    image.color = engine::Color::FromBytes(120, 230, 120, 110);
    image.raycastTarget = false;
    return root;
}
engine::SceneObject& ToggleCard(engine::SceneObject& tile) {
    tile.AddComponent<engine::ui::Toggle>();
    return ItemTileLayout::Card(tile);
}
// A toggle card whose mark shows the chosen one.
engine::SceneObject& ChoiceCard(engine::SceneObject& tile) {
    auto& toggle = tile.AddComponent<engine::ui::Toggle>();
    engine::SceneObject& root = ItemTileLayout::Card(tile);
    engine::SceneObject& mark =
        LayoutHelpers::Child(root, "Chosen", {0.5f, 0.5f}, {0, 0}, {112, 142});
    auto& image = mark.AddComponent<engine::ui::Image>();
    image.SetSprite("CardFrame");
    image.color = engine::Color::FromBytes(120, 230, 120);
    image.raycastTarget = false;
    image.SetEnabled(false);  // a tile starts unchosen
    toggle.graphic = &image;
    return root;
}

}  // namespace

void ItemTilePrefabs::RegisterAll() {
    Register<MinionCardButton>("MinionCardButton", &ItemTileLayout::Card);
    Register<RewardMinionCardButton>("RewardMinionCardButton", &ItemTileLayout::Card);
    Register<TeamMinionCardButton>("TeamMinionCardButton", &ItemTileLayout::Card);
    Register<ArmoryMinionCardButton>("ArmoryMinionCardButton", &ItemTileLayout::Card);
    Register<MinionFragmentButton>("MinionFragmentButton", &ItemTileLayout::Fragment);
    Register<PreviewMinionFragmentButton>("PreviewMinionFragmentButton", &ItemTileLayout::Fragment);
    Register<ChestButton>("ChestButton", &ItemTileLayout::Chest);
    Register<PreviewChestButton>("PreviewChestButton", &ItemTileLayout::Chest);
    Register<MiscButton>("MiscButton", &ItemTileLayout::Misc);
    Register<UpgradeMinionCardButton>("UpgradeMinionCardButton", &ItemTileLayout::Card);
    Register<UpgradeMinionResultButton>("UpgradeMinionResultButton", &PowerCard);
    Register<QuickUpgradeMinionCardButton>("QuickUpgradeMinionCardButton", &AmountCard);
    Register<QuickUpgradeMinionResultButton>("QuickUpgradeMinionResultButton", &ToggleCard);
    Register<ArmoryMinionCardPooledView>("ArmoryMinionCardPooledView", &ItemTileLayout::Card, true);
    Register<SelectionMinionCardButton>("SelectionMinionCardButton", &ChoiceCard);
    Register<FodderSelectionMinionCardView>("FodderSelectionMinionCardView", &ChoiceCard);
    Register<SelectionMinionCardPooledView>("SelectionMinionCardPooledView", &ChoiceCard);
    Register<PreviewMiscButton>("PreviewMiscButton", &ItemTileLayout::Misc);
    Register<GachaOddsMinionCardButton>("GachaOddsMinionCardButton", &OddsCard);
    Register<SummonOddsMinionCardButton>("SummonOddsMinionCardButton", &OddsCard);
    Register<ChestOddsMinionCardButton>("ChestOddsMinionCardButton", &OddsCard);
    Register<MinionCardPooledView>("MinionCardPooledView", &ItemTileLayout::Card, true);
    Register<PreviewMinionChestButton>("PreviewMinionChestButton", &CountedCard);
    Register<BagMinionFragmentPooledView>("BagMinionFragmentPooledView", &ItemTileLayout::Fragment,
                                          true);
    Register<BagChestPooledView>("BagChestPooledView", &ItemTileLayout::Chest, true);
    Register<BagMiscPooledView>("BagMiscPooledView", &ItemTileLayout::Misc, true);
    Register<GachaOddsMinionCardView>("GachaOddsMinionCardView", &OddsCard);
    Register<SummonOddsMinionCardPooledView>("SummonOddsMinionCardPooledView", &OddsCard);
    Register<ChestOddsMinionCardPooledView>("ChestOddsMinionCardPooledView", &OddsCard);
    Register<RewardMinionCardPooledView>("RewardMinionCardPooledView", &ItemTileLayout::Card);
    Register<TeamMinionCardPooledView>("TeamMinionCardPooledView", &ItemTileLayout::Card);
    Register<MinionFragmentPooledView>("MinionFragmentPooledView", &ItemTileLayout::Fragment);
    Register<PreviewMinionFragmentPooledView>("PreviewMinionFragmentPooledView",
                                              &ItemTileLayout::Fragment);
    Register<ChestPooledView>("ChestPooledView", &ItemTileLayout::Chest);
    Register<MiscPooledView>("MiscPooledView", &ItemTileLayout::Misc);
    Register<PreviewMiscPooledView>("PreviewMiscPooledView", &ItemTileLayout::Misc);
    Register<PreviewEquipmentButton>("PreviewEquipmentButton", &ItemTileLayout::Equipment);
    Register<ArmoryEquipmentButton>("ArmoryEquipmentButton", &ItemTileLayout::Equipment);
    Register<EquippedEquipmentButton>("EquippedEquipmentButton", &ItemTileLayout::Equipment);
    Register<FodderEquipmentButton>("FodderEquipmentButton", &SelectableEquipment);
}

void ItemTilePrefabs::RegisterVariant(const char* name, const char* base,
                                      std::function<void(engine::SceneObject&)> extra) {
    const auto found = Builders().find(base);
    if (found == Builders().end()) throw std::out_of_range(std::string("no item tile ") + base);
    engine::Prefabs::Register(
        Name(name), [build = found->second, extra = std::move(extra)](engine::SceneObject& root) {
            build(root);
            if (extra) extra(root);
        });
}

}  // namespace dusk
