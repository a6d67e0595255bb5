/*
 * Builds the tiles that show rewards, one builder per kind, and can fill a grid with all kinds or
 * add a single tile when a reward view asks for one. A builder creates the images and labels,
 * stores them in the fields of a view component and returns that view; whatever depends on the
 * reward stays blank until the view's UpdateData. MakeTile is the path on demand and adds hidden
 * tiles, while BuildWindow goes through BuildAll and ShowSamples to fill a popup. Object names
 * carry meaning here, since the grid and the sample tiles are found by them.
 */
#include "scenes/RewardTiles.h"

#include <algorithm>
#include <string>

#include "core/rewards/RewardConfig.h"
#include "core/units/RankModifiersReference.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionBaseValuesReference.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/SkinObject.h"
#include "inventory/views/ChestRewardView.h"
#include "inventory/views/EquipmentRewardView.h"
#include "inventory/views/FragmentRewardView.h"
#include "inventory/views/MinionRewardView.h"
#include "inventory/views/MiscRewardView.h"
#include "inventory/views/RewardView.h"
#include "inventory/views/SkinRewardView.h"
#include "platform/localization/Localization.h"
#include "ui/CurrencyRewardView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/Popup.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::ui::Image;
using engine::ui::Label;

// Has to agree with the popup name passed in BuildWindow, or the console command cannot find the
// window.
constexpr const char* kWindowPath = "HomeCanvas/HomePopups/RewardTilesPopup/Window";
constexpr Color kTile = Color::FromBytes(52, 34, 78);

// An empty `sprite` means that a view supplies the picture later. Such an image starts with
// preserveAspect off, while one with a sprite keeps its proportions from the start.
Image& AddImage(SceneObject& parent, const char* name, engine::Vec2 at, engine::Vec2 size,
                const std::string& sprite, Color color = Color::White()) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, at, size);
    auto& image = o.AddComponent<Image>();
    if (!sprite.empty()) image.SetSprite(sprite);
    image.color = color;
    image.preserveAspect = !sprite.empty();
    image.raycastTarget = false;
    return image;
}

Label& AddText(SceneObject& parent, const char* name, engine::Vec2 at, float size) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, at, {140, 28});
    Label& label = DialogLayout::AddLabel(o, "", size);
    label.alignment = TextAlign::Center;
    label.wordWrap = false;
    return label;
}

// The tile's own image is its background. The minion and chest builders fetch it again with
// GetComponent, so it has to stay on the tile object and not move to a child.
SceneObject& AddTile(SceneObject& parent, const char* name) {
    SceneObject& tile = LayoutHelpers::Child(parent, name, {0.5f, 0.5f}, {0, 0},
                                             {RewardTiles::kTileWidth, RewardTiles::kTileHeight});
    tile.AddComponent<Image>().color = kTile;
    return tile;
}

// Pip groups of five stars in a row near the tile's foot, all hidden until a rank is shown.
ItemFace::Groups AddRanks(SceneObject& tile) {
    // All groups are placed on the same spot, so a higher group lies over the lower ones and does
    // not add a row. Groups and pips are hidden separately, and a pip is seen only when both it
    // and its group are active.
    ItemFace::Groups groups;
    for (int g = 0; g < RewardTiles::RankGroups(); ++g) {
        SceneObject& group = LayoutHelpers::Child(tile, ("Ranks" + std::to_string(g)).c_str(),
                                                  {0.5f, 0}, {0, 46}, {130, 24});
        for (int p = 0; p < ItemFace::kPipsPerGroup; ++p) {
            // The five pips are centred at -48, -24, 0, 24 and 48, which leaves 2 px between pips
            // 22 wide.
            SceneObject& pip = LayoutHelpers::Child(
                group, "Pip", {0.5f, 0.5f}, {-48.0f + 24.0f * static_cast<float>(p), 0}, {22, 22});
            auto& image = pip.AddComponent<Image>();
            image.SetSprite("RankPip");
            // Each further group of five shines in a warmer colour.
            const float t = std::min(1.0f, static_cast<float>(g) / 4.0f);
            // Only green and blue fade. Group 0 is plain white, group 2 has t = 0.5 and gets green
            // 0.735 and blue 0.62, and from group 4 on the colour stays at 0.47 and 0.24 because t
            // is capped at 1.
            image.color = {1, 1 - 0.53f * t, 1 - 0.76f * t, 1};
            image.raycastTarget = false;
            pip.SetActive(false);
        }
        group.SetActive(false);
        groups.emplace_back(&group);
    }
    return groups;
}

// Works for a view that has Types, Zombie, Skeletal, Ethereal and Vampiric fields; no common base
// class is needed.
template <class View>
void AddRaceIcons(SceneObject& tile, View& view) {
    Image& types = AddImage(tile, "Types", {52, 72}, {34, 34}, "", Color::White());
    view.Types = &types;
    // Pairs an object name with a pointer to the view's field, so that one loop can fill four
    // different fields.
    struct Icon {
        const char* name;
        engine::Ref<SceneObject> View::*field;
    };
    for (const Icon& i : {Icon{"Zombie", &View::Zombie}, Icon{"Skeletal", &View::Skeletal},
                          Icon{"Ethereal", &View::Ethereal}, Icon{"Vampiric", &View::Vampiric}}) {
        // The object name is also the sprite name, except that the Zombie icon uses the sprite
        // "Zombies". The std::string makes this a comparison of text and not of two addresses. The
        // icons are stacked on one spot and start hidden.
        Image& icon = AddImage(types.object(), i.name, {0, 0}, {30, 30},
                               i.name == std::string("Zombie") ? "Zombies" : i.name);
        icon.object().SetActive(false);
        view.*(i.field) = &icon.object();
    }
}

CurrencyRewardView& BuildCurrency(SceneObject& grid) {
    SceneObject& tile = AddTile(grid, "CurrencyRewardView");
    auto& view = tile.AddComponent<CurrencyRewardView>();
    view.Portrait = &AddImage(tile, "Portrait", {0, 20}, {90, 90}, "");
    view.Amount = &AddText(tile, "Amount", {0, -60}, 24);
    return view;
}

// The amount sits at -45, higher than on the other tiles, because the hours need the line at -72.
MiscRewardView& BuildMisc(SceneObject& grid) {
    SceneObject& tile = AddTile(grid, "MiscRewardView");
    auto& view = tile.AddComponent<MiscRewardView>();
    view.Portrait = &AddImage(tile, "Portrait", {0, 25}, {90, 90}, "");
    view.Amount = &AddText(tile, "Amount", {0, -45}, 22);
    view.Hours = &AddText(tile, "Hours", {0, -72}, 18);
    return view;
}

// The parts the minion card and fragment tiles share: base values, framed portrait, race icon
// and rank pips; `text` is the amount or the level.
template <class View>
View& BuildMinionTile(SceneObject& grid, const char* name, engine::Ref<Label> View::*text) {
    // `text` picks the field that receives the bottom label: AmountTMP for a fragment, Level for a
    // minion card. The label object is called "Amount" in both cases.
    SceneObject& tile = AddTile(grid, name);
    auto& view = tile.AddComponent<View>();
    view.MinionBase =
        &engine::Resources::Load<MinionBaseValuesReference>("battle/MinionBaseValues");
    // The frame is made before the portrait so that the portrait lies on top. Both are centred at
    // {0, 22}, and 104 against 86 leaves a rim of 9 px on each side.
    view.Frame = &AddImage(tile, "Frame", {0, 22}, {104, 104}, "RewardFrameCommon");
    view.Portrait = &AddImage(tile, "Portrait", {0, 22}, {86, 86}, "");
    view.*text = &AddText(tile, "Amount", {0, -72}, 20);
    AddRaceIcons(tile, view);
    view.Ranks = AddRanks(tile);
    return view;
}

FragmentRewardView& BuildFragment(SceneObject& grid) {
    return BuildMinionTile(grid, "FragmentRewardView", &FragmentRewardView::AmountTMP);
}

MinionRewardView& BuildMinion(SceneObject& grid) {
    auto& view = BuildMinionTile(grid, "MinionRewardView", &MinionRewardView::Level);
    // This is the image that AddTile put on the tile itself, not a further child.
    view.Background = view.object().GetComponent<Image>();
    return view;
}

ChestRewardView& BuildChest(SceneObject& grid) {
    SceneObject& tile = AddTile(grid, "ChestRewardView");
    auto& view = tile.AddComponent<ChestRewardView>();
    view.Background = tile.GetComponent<Image>();
    view.Portrait = &AddImage(tile, "Portrait", {0, 22}, {96, 96}, "");
    view.Amount = &AddText(tile, "Amount", {0, -72}, 20);
    view.Ranks = AddRanks(tile);
    return view;
}

EquipmentRewardView& BuildEquipment(SceneObject& grid) {
    SceneObject& tile = AddTile(grid, "EquipmentRewardView");
    auto& view = tile.AddComponent<EquipmentRewardView>();
    view.TypeEnabled = true;
    view.Frame = &AddImage(tile, "Frame", {0, 22}, {104, 104}, "RewardFrameCommon");
    view.Portrait = &AddImage(tile, "Portrait", {0, 22}, {86, 86}, "");
    view.Type = &AddText(tile, "Type", {0, 80}, 18);
    view.Amount = &AddText(tile, "Amount", {0, -72}, 20);
    view.Ranks = AddRanks(tile);
    // These are sprite names, not loaded images. The frame above was built with the first of them,
    // so the tile has a valid frame before it is given an item.
    view.Common = "RewardFrameCommon";
    view.Uncommon = "RewardFrameUncommon";
    view.Rare = "RewardFrameRare";
    view.Epic = "RewardFrameEpic";
    view.Legendary = "RewardFrameLegendary";
    return view;
}

SkinRewardView& BuildSkin(SceneObject& grid) {
    SceneObject& tile = AddTile(grid, "SkinRewardView");
    auto& view = tile.AddComponent<SkinRewardView>();
    view.Portrait = &AddImage(tile, "Portrait", {0, 10}, {110, 110}, "");
    return view;
}

// Looks at direct children and stops at the first one with the name. Null means either that there
// is no such child or that it lacks the requested view, so callers have to test the result.
template <class View>
View* Find(SceneObject& parent, const char* name) {
    for (SceneObject* c : parent.children())
        if (c->name == name) return c->GetComponent<View>();
    return nullptr;
}

std::string OpenCommand(const std::vector<std::string>& /*args*/) {
    SceneObject* window = engine::InputScript::FindPath(kWindowPath);
    if (!window) return "rewards: only on the home screen";
    window->SetActive(true);
    return "rewards: shown";
}

}  // namespace

// Gives the number of groups needed for the highest rank found in either table. The division
// rounds up: with five pips per group, rank 5 gives (5 - 1) / 5 + 1 = 1 group, rank 6 gives 2 and
// rank 12 gives 3. Starting from 1 keeps at least one group even when both tables are empty.
int RewardTiles::RankGroups() {
    const RankModifiers& table =
        engine::Resources::Load<RankModifiersReference>("battle/RankModifiers").data;
    int highest = 1;
    for (const UnitRank& r : table.ranks) highest = std::max(highest, r.rank);
    for (const MaxRank& m : table.maxRanks) highest = std::max(highest, m.max);
    return (highest - 1) / ItemFace::kPipsPerGroup + 1;
}

// The name "Tiles" is what MakeTile and ShowSamples search for. With three fixed columns, the
// seven kinds take rows of three, three and one.
SceneObject& RewardTiles::BuildGrid(SceneObject& parent) {
    SceneObject& grid = parent.CreateChild("Tiles");
    engine::ui::RectOf(grid).Stretch();
    auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
    layout.cellSize = {kTileWidth, kTileHeight};
    layout.spacing = {10, 12};
    layout.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 3;
    layout.childAlignment = TextAlign::Center;
    return grid;
}

// The order of the calls is the order in the grid: currency, misc and fragment, then minion, chest
// and equipment, then the skin. Unlike the tiles from MakeTile, these stay visible.
void RewardTiles::BuildAll(SceneObject& parent) {
    SceneObject& grid = BuildGrid(parent);
    BuildCurrency(grid);
    BuildMisc(grid);
    BuildFragment(grid);
    BuildMinion(grid);
    BuildChest(grid);
    BuildEquipment(grid);
    BuildSkin(grid);
}

// Stores the new tile in the field of `view` that belongs to its kind. It does not check whether
// that field is already filled, so a caller should ask once per kind or it will get a second tile
// in the grid.
void RewardTiles::MakeTile(quest::RewardView& view, quest::RewardView::Tile tile) {
    using Tile = quest::RewardView::Tile;
    // Reuses the grid that was made along with the view, and creates one only for a view built
    // without it.
    SceneObject* found = view.object().Find("Tiles");
    SceneObject& grid = found ? *found : BuildGrid(view.object());
    // Generic because the seven views are separate types. The tile is hidden before the view
    // learns of it, so no blank tile shows before there is a reward to put in it.
    const auto hidden = [](auto& tileView) {
        tileView.object().SetActive(false);
        return &tileView;
    };
    // There is no default case: a new kind of tile needs its own case here, or its field stays
    // unset.
    switch (tile) {
        case Tile::Currency:
            view.currencyReward = hidden(BuildCurrency(grid));
            break;
        case Tile::Misc:
            view.miscReward = hidden(BuildMisc(grid));
            break;
        case Tile::Fragment:
            view.fragmentReward = hidden(BuildFragment(grid));
            break;
        case Tile::Minion:
            view.minionReward = hidden(BuildMinion(grid));
            break;
        case Tile::Chest:
            view.chestReward = hidden(BuildChest(grid));
            break;
        case Tile::Equipment:
            view.equipmentReward = hidden(BuildEquipment(grid));
            break;
        case Tile::Skin:
            view.skinReward = hidden(BuildSkin(grid));
            break;
    }
}

// Needs the tiles from BuildAll. Without a grid it returns at once, and a tile that is not found
// is skipped while the others are still filled.
void RewardTiles::ShowSamples(SceneObject& parent) {
    SceneObject* grid = nullptr;
    for (SceneObject* c : parent.children())
        if (c->name == "Tiles") grid = c;
    if (!grid) return;
    RewardConfig currency;
    currency.type = RewardType::Currency;
    currency.currencyType = CurrencyType::Blood;
    currency.amount = 250;
    if (auto* v = Find<CurrencyRewardView>(*grid, "CurrencyRewardView")) v->UpdateData(&currency);

    MiscObject potion;
    potion.ItemSprite = "Potion";
    potion.Consumable = true;
    potion.Hours = 1;
    RewardConfig two;
    two.amount = 2;
    if (auto* v = Find<MiscRewardView>(*grid, "MiscRewardView")) v->UpdateData(&potion, two);

    // The fragment is given its race directly and no generator, whereas the card below is given a
    // generator and no race, so the samples cover both ways of describing a minion.
    MinionFragmentObject fragment;
    fragment.ItemSprite = "Drinker";
    fragment.GeneratorType = GeneratorType::None;
    fragment.RaceType = RaceType::Vampiric;
    fragment.ItemRarity = ItemRarity::Epic;
    RewardConfig fragments;
    fragments.amount = 15;
    // The sample ranks differ on purpose of coverage: 3 lies in the first group of five, 8 and the
    // chest's 7 in the second (6 to 10), and the equipment's 12 in the third (11 to 15).
    fragments.rank = 8;
    if (auto* v = Find<FragmentRewardView>(*grid, "FragmentRewardView"))
        v->UpdateData(&fragment, fragments);

    MinionCardObject card;
    card.ItemSprite = "Zombie";
    card.GeneratorType = GeneratorType::Zombie;
    card.ItemRarity = ItemRarity::Rare;
    RewardConfig minion;
    minion.rank = 3;
    minion.level = 12;
    if (auto* v = Find<MinionRewardView>(*grid, "MinionRewardView")) v->UpdateData(&card, minion);

    ChestObject chest;
    chest.ItemSprite = "Chest";
    RewardConfig chests;
    chests.amount = 1;
    chests.rank = 7;
    if (auto* v = Find<ChestRewardView>(*grid, "ChestRewardView")) v->UpdateData(&chest, chests);

    EquipmentObject hood;
    hood.name = "SampleHood";
    hood.ItemSprite = "Helmet";
    hood.EquipmentType = EquipmentType::Head;
    RewardConfig gear;
    gear.rank = 12;
    gear.amount = 1;
    if (auto* v = Find<EquipmentRewardView>(*grid, "EquipmentRewardView"))
        v->UpdateData(&hood, gear);

    SkinObject skin;
    skin.ItemSprite = "BattleNecromancer";
    // Reuses the equipment's config. The skin tile is built with a portrait alone, so it has no
    // label or pips for the amount of 1 or the rank of 12.
    if (auto* v = Find<SkinRewardView>(*grid, "SkinRewardView")) v->UpdateData(&skin, gear);
}

SceneObject& RewardTiles::BuildWindow(SceneObject& popups) {
    const std::string title =
        platform::Localization::GetTranslation("Menu/Rewards").value_or("Rewards");
    SceneObject& window = DialogLayout::Build(popups, "RewardTilesPopup", title, "", true);
    engine::ui::RectOf(window).sizeDelta = {510, 760};
    window.AddComponent<Popup>();
    DialogLayout::AddCloseButton(window);
    SceneObject& area = LayoutHelpers::Child(window, "Area", {0.5f, 0.5f}, {0, -40}, {490, 620});
    // The tiles must exist before the samples are applied, because ShowSamples only looks tiles up
    // and never creates them.
    BuildAll(area);
    ShowSamples(area);
    return window;
}

// Can run before any window is built, since the path is resolved when the command is typed and not
// here.
void RewardTiles::RegisterCommand() {
    engine::DebugConsole::Register("rewards", "rewards: one reward tile of each kind", OpenCommand);
}

}  // namespace dusk
