#include "inventory/ItemFaces.h"

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/util/Extensions.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "inventory/BagSlot.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/InventoryManager.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/MinionBase.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "platform/localization/Localization.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}
void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& sprite) {
    if (engine::ui::Image* i = image.get()) i->SetSprite(sprite);
}
void Paint(const engine::Ref<engine::ui::Image>& image, const engine::Color& color) {
    if (engine::ui::Image* i = image.get()) i->color = color;
}

template <class K>
const K* Definition(const engine::Ref<ItemDatabaseObject>& database, int index) {
    return database ? dynamic_cast<const K*>(database->GetItem(index)) : nullptr;
}

RaceType RaceOfType(const engine::Ref<MinionBaseValuesReference>& values, GeneratorType type) {
    const MinionBase* base = values ? values->UnitBase(type) : nullptr;
    return base ? base->race : RaceType::All;
}

// Hides the marks, shows the badge when asked and the race's mark in it.
void ShowRace(const RaceMarks& marks, bool shown, RaceType race) {
    for (const auto* mark : {&marks.Zombie, &marks.Skeletal, &marks.Ethereal, &marks.Vampiric})
        if (engine::SceneObject* o = mark->get()) o->SetActive(false);
    if (engine::ui::Image* types = marks.Types.get()) types->object().SetActive(shown);
    if (!shown) return;
    const engine::Ref<engine::SceneObject>* mark = race == RaceType::Zombie     ? &marks.Zombie
                                                   : race == RaceType::Skeletal ? &marks.Skeletal
                                                   : race == RaceType::Ethereal ? &marks.Ethereal
                                                   : race == RaceType::Vampiric ? &marks.Vampiric
                                                                                : nullptr;
    if (mark && mark->get()) (*mark)->SetActive(true);
}

// Types and Frame in the rarity's colour; a value outside the five leaves both.
void PaintRarity(const RaceMarks& marks, const engine::Ref<engine::ui::Image>& frame,
                 const RarityColors& colors, ItemRarity rarity) {
    const auto color = colors.Of(rarity);
    if (!color) return;
    Paint(marks.Types, *color);
    Paint(frame, *color);
}

template <class C>
void FillRef(engine::Ref<C>& ref, const engine::SceneObject& tile, const std::string& path) {
    if (ref) return;
    if (engine::SceneObject* o = Extensions::FindObject(tile, path)) ref = o->GetComponent<C>();
}
void FillRef(engine::Ref<engine::SceneObject>& ref, const engine::SceneObject& tile,
             const std::string& path) {
    if (!ref) ref = Extensions::FindObject(tile, path);
}
void FillMarks(RaceMarks& m, const engine::SceneObject& tile, const std::string& root) {
    FillRef(m.Types, tile, root + "/Type");
    FillRef(m.Zombie, tile, root + "/Type/Zombie");
    FillRef(m.Skeletal, tile, root + "/Type/Skeletal");
    FillRef(m.Ethereal, tile, root + "/Type/Ethereal");
    FillRef(m.Vampiric, tile, root + "/Type/Vampiric");
}

using engine::SceneObject;
using engine::Vec2;

SceneObject& Box(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                 const std::string& sprite, engine::Color color) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, pos, size);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    image.color = color;
    return o;
}
SceneObject& Text(SceneObject& parent, const std::string& name, Vec2 pos, Vec2 size,
                  float fontSize) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, pos, size);
    auto& label = o.AddComponent<engine::ui::Label>();
    label.fontSize = fontSize;
    label.alignment = engine::TextAlign::Center;
    return o;
}
SceneObject& Root(SceneObject& tile, const char* name) {
    SceneObject& root = tile.CreateChild(name);
    engine::ui::RectOf(root).Stretch();
    return root;
}
// Five rows of five pips along the bottom, stacked upwards.
void RankRows(SceneObject& root) {
    SceneObject& ranks = LayoutHelpers::Child(root, "Rank", {0.5f, 0}, {0, 14}, {90, 14});
    for (int r = 0; r < ItemTileLayout::kRankRows; ++r) {
        SceneObject& row = LayoutHelpers::Child(ranks, "Row" + std::to_string(r + 1), {0.5f, 0.5f},
                                                {0, 0}, {90, 14});
        for (int p = 0; p < 5; ++p)
            Box(row, "Pip" + std::to_string(p + 1), {-36.f + 18.f * static_cast<float>(p), 0},
                {14, 14}, "Star", engine::Color::FromBytes(255, 214, 90));
    }
}
void RaceBadge(SceneObject& root) {
    SceneObject& type = Box(root, "Type", {-36, 48}, {26, 26}, "", engine::Color::White());
    for (const char* race : {"Zombie", "Skeletal", "Ethereal", "Vampiric"})
        Box(type, race, {0, 0}, {20, 20}, std::string("Race_") + race, engine::Color::White());
}

}  // namespace

SceneObject& ItemTileLayout::Card(SceneObject& tile) {
    SceneObject& root = Root(tile, "Card");
    SceneObject& bg =
        Box(root, "Background", {0, 0}, {100, 130}, "", engine::Color::FromBytes(52, 38, 74));
    Box(bg, "Portrait", {0, 6}, {76, 76}, "", engine::Color::White());
    Box(root, "Frame", {0, 0}, {104, 134}, "CardFrame", engine::Color::White());
    Text(root, "Level", {34, 50}, {36, 24}, 18);
    RaceBadge(root);
    RankRows(root);
    return root;
}

SceneObject& ItemTileLayout::Fragment(SceneObject& tile) {
    SceneObject& root = Root(tile, "Fragment");
    SceneObject& bg =
        Box(root, "Background", {0, 0}, {100, 130}, "", engine::Color::FromBytes(52, 38, 74));
    Box(bg, "Portrait", {0, 10}, {70, 70}, "", engine::Color::White());
    Box(root, "Frame", {0, 0}, {104, 134}, "CardFrame", engine::Color::White());
    RaceBadge(root);
    RankRows(root);
    SceneObject& amount = LayoutHelpers::Child(root, "Amount", {0.5f, 0.5f}, {0, -36}, {88, 18});
    auto& bar = amount.AddComponent<engine::ui::Slider>();
    SceneObject& fill =
        Box(amount, "Fill", {0, 0}, {88, 18}, "ProgressBar", engine::Color::White());
    bar.fillRect = &engine::ui::RectOf(fill);
    Text(amount, "Text", {0, 0}, {88, 18}, 14);
    return root;
}

SceneObject& ItemTileLayout::Chest(SceneObject& tile) {
    SceneObject& root = Root(tile, "Chest");
    Box(root, "Background", {0, 0}, {100, 130}, "", engine::Color::FromBytes(60, 44, 30));
    Box(root, "Portrait", {0, 8}, {76, 76}, "", engine::Color::White());
    Text(root, "Amount", {30, -44}, {40, 24}, 18);
    RankRows(root);
    return root;
}

SceneObject& ItemTileLayout::Misc(SceneObject& tile) {
    SceneObject& root = Root(tile, "Misc");
    Box(root, "Background", {0, 0}, {100, 130}, "", engine::Color::FromBytes(38, 52, 74));
    Box(root, "Portrait", {0, 10}, {70, 70}, "", engine::Color::White());
    Text(root, "Amount", {0, -36}, {90, 22}, 18);
    Text(root, "Hours", {0, 50}, {96, 20}, 14);
    return root;
}

void MinionCardFace::Fill(const SceneObject& tile) {
    FillRef(Background, tile, "Card/Background");
    FillRef(Portrait, tile, "Card/Background/Portrait");
    FillRef(Frame, tile, "Card/Frame");
    FillRef(Level, tile, "Card/Level");
    FillMarks(*this, tile, "Card");
    FillRef(Ranks, tile, "Card/Rank");
}

void MinionFragmentFace::Fill(const SceneObject& tile) {
    FillRef(Background, tile, "Fragment/Background");
    FillRef(Portrait, tile, "Fragment/Background/Portrait");
    FillRef(Frame, tile, "Fragment/Frame");
    FillMarks(*this, tile, "Fragment");
    FillRef(Ranks, tile, "Fragment/Rank");
    FillRef(Amount, tile, "Fragment/Amount");
    FillRef(AmountFill, tile, "Fragment/Amount/Fill");
    FillRef(AmountText, tile, "Fragment/Amount/Text");
}

void ChestFace::Fill(const SceneObject& tile) {
    FillRef(Background, tile, "Chest/Background");
    FillRef(Portrait, tile, "Chest/Portrait");
    FillRef(Amount, tile, "Chest/Amount");
    FillRef(Ranks, tile, "Chest/Rank");
}

void MiscFace::Fill(const SceneObject& tile) {
    FillRef(Background, tile, "Misc/Background");
    FillRef(Portrait, tile, "Misc/Portrait");
    FillRef(Amount, tile, "Misc/Amount");
    FillRef(Hours, tile, "Misc/Hours");
}

const EquipmentObject* EquipmentFace::DrawEquipment(const BagSlot& slot, bool translatedType) {
    if (!slot.Item) return nullptr;
    const Item& item = *slot.Item;
    // A face built before the inventory took its assets reads the inventory's database.
    const ItemDatabaseObject* db =
        Database ? Database.get() : InventoryManager::EquipmentDatabase();
    const auto* definition =
        db ? dynamic_cast<const EquipmentObject*>(db->GetItem(item.Index)) : nullptr;
    if (!definition) return nullptr;
    const std::string type = boost::describe::enum_to_string(definition->EquipmentType, "");
    SetText(Type, translatedType
                      ? platform::Localization::GetTranslation("Equipment/" + type).value_or(type)
                      : type);
    SetSprite(Portrait, ItemFace::EquipmentPortrait(*definition, item.SpriteIndex));
    ItemFace::Groups rows;
    if (Ranks)
        for (SceneObject* row : Ranks->children()) rows.emplace_back(row);
    // One row: the frame tells the group of five.
    ItemFace::ShowRank(rows, item.Rank, true);
    const std::string* frames[] = {&Common, &Uncommon, &Rare, &Epic, &Legendary};
    const int rarity = static_cast<int>(EquipmentObject::CurrentItemRarity(item.Rank));
    if (rarity >= 0 && rarity < 5) SetSprite(Frame, *frames[rarity]);
    return definition;
}

void EquipmentFace::DrawEmpty() {
    SetSprite(Frame, Common);
    if (engine::ui::Image* p = Portrait.get()) p->object().SetActive(false);
    if (SceneObject* ranks = Ranks.get())
        for (SceneObject* row : ranks->children()) {
            row->SetActive(false);
            for (SceneObject* pip : row->children()) pip->SetActive(false);
        }
}

void EquipmentFace::Fill(const SceneObject& tile) {
    FillRef(Type, tile, "Equipment/Type");
    FillRef(Frame, tile, "Equipment/Frame");
    FillRef(Portrait, tile, "Equipment/Portrait");
    FillRef(Ranks, tile, "Equipment/Rank");
}

SceneObject& ItemTileLayout::Equipment(SceneObject& tile) {
    SceneObject& root = Root(tile, "Equipment");
    Box(root, "Background", {0, 0}, {100, 130}, "", engine::Color::FromBytes(44, 40, 70));
    Box(root, "Frame", {0, 0}, {104, 134}, "EquipmentFrame_Common", engine::Color::White());
    Box(root, "Portrait", {0, 8}, {76, 76}, "", engine::Color::White());
    Text(root, "Type", {0, 50}, {100, 22}, 16);
    RankRows(root);
    return root;
}

void FillLabel(engine::Ref<engine::ui::Label>& label, const SceneObject& tile,
               const std::string& path) {
    FillRef(label, tile, path);
}

std::string HoursText(int hours) {
    if (hours == 0) return "";
    const char* term = hours == 1 ? "Time/hour" : "Time/hours";
    return fmt::format("{} {}", hours, platform::Localization::GetTranslation(term).value_or(term));
}

void MinionCardFace::DrawCard(const BagSlot& slot) {
    if (!slot.Item) return;
    // A tile built before the scene's inventory registered (a battle scene's panels) takes
    // the cards database when it first draws.
    if (!Database) Database = InventoryManager::CardsDatabase();
    const Item& item = *slot.Item;
    const MinionCardObject* card =
        item.Index < 0 ? EmptySlot.get() : Definition<MinionCardObject>(Database, item.Index);
    if (!card) return;
    SetSprite(Portrait, card->ItemSprite);
    ShowRace(*this, card->GeneratorType != GeneratorType::None,
             RaceOfType(MinionBase, card->GeneratorType));
    SetText(Level, item.Level > 0 ? std::to_string(item.Level) : "");
    ItemFace::ShowRankPips(Ranks.get(), item.Rank);
    PaintRarity(*this, Frame, *this, card->ItemRarity);
}

const MinionFragmentObject* MinionFragmentFace::DrawFragment(const BagSlot& slot) {
    if (!slot.Item) return nullptr;
    const Item& item = *slot.Item;
    const MinionFragmentObject* fragment =
        item.Index < 0 ? EmptySlot.get() : Definition<MinionFragmentObject>(Database, item.Index);
    if (!fragment) return nullptr;
    SetSprite(Portrait, fragment->ItemSprite);
    const bool typed = fragment->GeneratorType != GeneratorType::None;
    ShowRace(*this, typed || fragment->RaceType != RaceType::All,
             typed ? RaceOfType(MinionBase, fragment->GeneratorType) : fragment->RaceType);
    ItemFace::ShowRankPips(Ranks.get(), item.Rank);
    PaintRarity(*this, Frame, *this, fragment->ItemRarity);
    if (engine::ui::Slider* bar = Amount.get()) {
        bar->maxValue = static_cast<float>(AmountRequired);
        bar->SetValueWithoutNotify(static_cast<float>(slot.Amount));
    }
    SetSprite(AmountFill, slot.Amount >= 10 ? ProgressFull : Progress);  // a fixed 10
    SetText(AmountText, fmt::format("{}/{}", slot.Amount, AmountRequired));
    return fragment;
}

void ChestFace::DrawChest(const BagSlot& slot) {
    if (!slot.Item) return;
    const ChestObject* chest = Definition<ChestObject>(Database, slot.Item->Index);
    if (!chest) return;
    SetSprite(Portrait, chest->ItemSprite);
    SetText(Amount, std::to_string(slot.Amount));
    ItemFace::ShowRankPips(Ranks.get(), slot.Item->Rank);
}

const MiscObject* MiscFace::DrawMisc(const BagSlot& slot, bool hoursOfConsumablesOnly) {
    if (!slot.Item) return nullptr;
    const MiscObject* misc = Definition<MiscObject>(Database, slot.Item->Index);
    if (!misc) return nullptr;
    SetSprite(Portrait, misc->ItemSprite);
    SetText(Amount, std::to_string(slot.Amount));
    const bool shown = !hoursOfConsumablesOnly || (misc->Consumable && misc->Hours > 0);
    SetText(Hours, shown ? HoursText(misc->Hours) : "");
    return misc;
}

}  // namespace dusk
