// The reward tiles: rank pips by group of five read only the groups and pips that exist,
// equipment pictures only the sprite table entries that exist, and each view shows its
// reward's amount, hours, race icon, rarity colour, level or frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/views/ChestRewardView.h"
#include "inventory/views/EquipmentRewardView.h"
#include "inventory/views/FragmentRewardView.h"
#include "inventory/views/MinionRewardView.h"
#include "inventory/views/MiscRewardView.h"
#include "tests/engine/ui_fixture.h"

namespace dusk {
namespace {

using engine::SceneObject;

// The race icons of the minion tiles.
struct RaceIcons {
    engine::ui::Image* types;
    std::vector<SceneObject*> icons;  // Zombie, Skeletal, Ethereal, Vampiric
    // Gives five flags, the container first and then the icons in the order they were added, so
    // {true, false, false, false, true} reads as the container with Vampiric. It reads each
    // object's own switch: an icon left on under a hidden container still counts as shown.
    std::vector<bool> Shown() const {
        std::vector<bool> out{types->object().activeSelf()};
        for (SceneObject* i : icons) out.push_back(i->activeSelf());
        return out;
    }
};

class RewardViewTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // Pip groups with the given numbers of pips.
    ItemFace::Groups Groups(SceneObject& tile, const std::vector<int>& sizes) {
        // Sizes {5, 3} build Ranks0 with five pips and Ranks1 with three; an empty list builds no
        // group, which stands for a tile authored without ranks. The groups are children of the
        // tile and the result merely points at them.
        ItemFace::Groups groups;
        for (size_t g = 0; g < sizes.size(); ++g) {
            SceneObject& group = Box(tile, "Ranks" + std::to_string(g), 0, 0, 100, 20);
            for (int p = 0; p < sizes[g]; ++p) Box(group, "Pip", 0, 0, 10, 10);
            groups.emplace_back(&group);
        }
        return groups;
    }
    // The pips shown per group, -1 for a hidden group.
    static std::vector<int> Shown(const ItemFace::Groups& groups) {
        std::vector<int> out;
        for (const auto& g : groups) {
            int n = 0;
            for (SceneObject* pip : g->children()) n += pip->activeSelf() ? 1 : 0;
            // A visible group without lit pips gives 0 and a hidden group gives -1 whatever its
            // pips are set to, so the two states cannot be confused in an expected list.
            out.push_back(g->activeSelf() ? n : -1);
        }
        return out;
    }
    static int Warnings(const std::string& part) {
        int n = 0;
        for (const std::string& line : LogTexts()) n += line.find(part) != std::string::npos;
        return n;
    }
    engine::ui::Image& Image(SceneObject& parent, const char* name) {
        return Box(parent, name, 0, 0, 10, 10).AddComponent<engine::ui::Image>();
    }
    engine::ui::Label& Label(SceneObject& parent, const char* name) {
        return Box(parent, name, 0, 0, 10, 10).AddComponent<engine::ui::Label>();
    }
    template <class View>
    RaceIcons AddRaceIcons(SceneObject& tile, View& view) {
        RaceIcons r;
        SceneObject& types = Box(tile, "Types", 0, 0, 10, 10);
        r.types = &types.AddComponent<engine::ui::Image>();
        for (const char* n : {"Zombie", "Skeletal", "Ethereal", "Vampiric"})
            r.icons.push_back(&Box(types, n, 0, 0, 10, 10));
        // Any view with these five members fits the template; the fragment and the minion tile
        // both use it. The indices follow the order of the names in the loop above, and
        // RaceIcons::Shown reports in that same order, so a new race has to be added in step in
        // both places.
        view.Types = r.types;
        view.Zombie = r.icons[0];
        view.Skeletal = r.icons[1];
        view.Ethereal = r.icons[2];
        view.Vampiric = r.icons[3];
        return r;
    }
    SceneObject* canvas = nullptr;
};

struct PipCase {
    const char* name;
    int rank;
    std::vector<int> groups;  // pips authored per group
    std::vector<int> shown;
    bool warns;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure;
// without it the parameter would be printed as raw bytes. It has to stay in the namespace of the
// type.
void PrintTo(const PipCase& c, std::ostream* os) { *os << c.name; }

class ChestPips : public RewardViewTest, public ::testing::WithParamInterface<PipCase> {};

TEST_P(ChestPips, ShowOneGroupWithThePipsOfTheRank) {
    const PipCase& c = GetParam();
    SceneObject& tile = Box(*canvas, "Chest", 0, 0, 100, 100);
    auto& view = tile.AddComponent<ChestRewardView>();
    view.Portrait = &Image(tile, "Portrait");
    view.Amount = &Label(tile, "Amount");
    view.Ranks = Groups(tile, c.groups);
    ChestObject chest;
    chest.ItemSprite = "ChestGold";
    RewardConfig reward;
    reward.rank = c.rank;
    reward.amount = 3;
    for (int twice = 0; twice < 2; ++twice) view.UpdateData(&chest, reward);
    EXPECT_EQ(Shown(view.Ranks), c.shown);
    EXPECT_EQ(view.Portrait->sprite(), "ChestGold");
    EXPECT_EQ(view.Amount->text, "3");
    EXPECT_EQ(Warnings("pip"), c.warns ? 1 : 0) << "logged once, however often it is shown";
}

// Rank 7 is 5 + 2, so the second group shows two pips; rank 5 still fills the first group and does
// not open the second. Rank 16 would need a fourth group, so all three are hidden with a warning.
// Rank 10 wants five pips of a group that has three: those three light up and the shortfall is
// logged. Rank 0 is valid: the first group is visible without pips and nothing is logged.
INSTANTIATE_TEST_SUITE_P(
    Rewards, ChestPips,
    ::testing::Values(PipCase{"Rank7SecondGroupTwoPips", 7, {5, 5, 5}, {-1, 2, -1}, false},
                      PipCase{"Rank5FirstGroupFull", 5, {5, 5, 5}, {5, -1, -1}, false},
                      PipCase{"Rank0FirstGroupEmpty", 0, {5, 5, 5}, {0, -1, -1}, false},
                      PipCase{"OnePastTheLastGroup", 16, {5, 5, 5}, {-1, -1, -1}, true},
                      PipCase{"GroupWithFewerPips", 10, {5, 3}, {-1, 3}, true},
                      PipCase{"NoGroupsAtAll", 1, {}, {}, true}),
    [](const auto& tc) { return std::string(tc.param.name); });

// An equipment tile with frame sprites per rarity and a 2 x 3 sprite table.
class EquipmentTileTest : public RewardViewTest {
  protected:
    void SetUp() override {
        RewardViewTest::SetUp();
        SceneObject& tile = Box(*canvas, "Equipment", 0, 0, 100, 100);
        view = &tile.AddComponent<EquipmentRewardView>();
        view->TypeEnabled = true;
        view->Amount = &Label(tile, "Amount");
        view->Type = &Label(tile, "Type");
        view->Frame = &Image(tile, "Frame");
        view->Portrait = &Image(tile, "Portrait");
        view->Ranks = Groups(tile, {5, 5});
        view->Common = "FrameCommon";
        view->Uncommon = "FrameUncommon";
        view->Rare = "FrameRare";
        view->Epic = "FrameEpic";
        view->Legendary = "FrameLegendary";
        // A sprite that belongs to no rarity marks the frame as untouched: a view that leaves the
        // frame alone keeps this name, while one that clears or replaces it does not.
        view->Frame->SetSprite("FramePrevious");
        item.name = "Hood";
        item.ItemSprite = "HoodOwn";
        item.EquipmentType = EquipmentType::Head;
        item.EquipmentSprites = {{1, {"A0", "A1", "A2"}}, {2, {"B0", "B1", "B2"}}};
    }
    EquipmentRewardView* view = nullptr;
    EquipmentObject item;
};

TEST_F(EquipmentTileTest, Rank7ShowsTwoPipsInTheFirstGroupAndTheRareFrame) {
    RewardConfig reward;
    reward.rank = 7;
    reward.amount = 2;
    view->UpdateData(&item, reward);
    // Equipment places its pips differently from a chest: rank 7 lights two pips in the first
    // group, where the chest lights them in the second. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Shown(view->Ranks), (std::vector<int>{2, -1}));
    EXPECT_EQ(view->Frame->sprite(), "FrameRare");
    EXPECT_EQ(view->Type->text, "Hood");
    EXPECT_EQ(view->Portrait->sprite(), "HoodOwn") << "spriteIndex -1: the item's own";
    EXPECT_EQ(view->Amount->text, "2");
}

TEST_F(EquipmentTileTest, Rank21KeepsTheFramesPreviousSprite) {
    RewardConfig reward;
    reward.rank = 21;
    reward.amount = 0;
    view->UpdateData(&item, reward);
    EXPECT_EQ(view->Frame->sprite(), "FramePrevious");
    // 21 is four fives and 1 over, and the one pip still shows in the first group although no
    // frame sprite goes with this rank, so pips and frame are decided apart. An amount of 0 leaves
    // the label empty instead of printing 0.
    EXPECT_EQ(Shown(view->Ranks), (std::vector<int>{1, -1}));
    EXPECT_EQ(view->Amount->text, "");
}

struct SpriteCase {
    const char* name;
    ArrayIndex2D index;
    std::vector<EquipmentSprite> table;
    const char* expected;
    bool warns;
};
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

class EquipmentSprites : public EquipmentTileTest,
                         public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(EquipmentSprites, ReadOnlyEntriesThatExist) {
    const SpriteCase& c = GetParam();
    item.EquipmentSprites = c.table;
    RewardConfig reward;
    reward.spriteIndex = c.index;
    view->UpdateData(&item, reward);
    view->UpdateData(&item, reward);
    EXPECT_EQ(view->Portrait->sprite(), c.expected);
    EXPECT_EQ(Warnings("Equipment Hood"), c.warns ? 1 : 0);
}

const std::vector<EquipmentSprite> kTable{{1, {"A0", "A1", "A2"}}, {2, {"B0", "B1", "B2"}}};

// The table has two rows of three, so {5, 9} is pulled back to {1, 2}, which is B2, and {0, -4} to
// {0, 0}, which is A0, both without a warning. {1, 1} gives B1: the row is chosen by its place and
// not by the number stored with it. An empty table or row has nothing to clamp to, so the item's
// own sprite is shown and a warning logged.
INSTANTIATE_TEST_SUITE_P(
    Rewards, EquipmentSprites,
    ::testing::Values(SpriteCase{"InRange", {1, 1}, kTable, "B1", false},
                      SpriteCase{"ClampedIntoRange", {5, 9}, kTable, "B2", false},
                      SpriteCase{"NegativeColumnClamped", {0, -4}, kTable, "A0", false},
                      SpriteCase{"EmptyTable", {0, 0}, {}, "HoodOwn", true},
                      SpriteCase{"EmptyRow", {1, 0}, {{1, {"A0"}}, {2, {}}}, "HoodOwn", true}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct HoursCase {
    const char* name;
    bool consumable;
    int hours;
    const char* expected;
};
void PrintTo(const HoursCase& c, std::ostream* os) { *os << c.name; }

class MiscHours : public RewardViewTest, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(MiscHours, ShowTheDurationOfAConsumable) {
    const HoursCase& c = GetParam();
    SceneObject& tile = Box(*canvas, "Misc", 0, 0, 100, 100);
    auto& view = tile.AddComponent<MiscRewardView>();
    view.Portrait = &Image(tile, "Portrait");
    view.Amount = &Label(tile, "Amount");
    view.Hours = &Label(tile, "Hours");
    // Old text in the label makes the empty results meaningful: the view must overwrite it, also
    // when there are no hours to show.
    view.Hours->text = "stale";
    MiscObject item;
    item.Consumable = c.consumable;
    item.Hours = c.hours;
    RewardConfig reward;
    reward.amount = 4;
    view.UpdateData(&item, reward);
    EXPECT_EQ(view.Hours->text, c.expected);
    EXPECT_EQ(view.Amount->text, "4");
}

// One hour takes the singular. Zero hours and a non-consumable with 3 hours both give an empty
// label, so the text needs both the flag and a count above zero; the amount of 4 is shown in all
// four cases.
INSTANTIATE_TEST_SUITE_P(Rewards, MiscHours,
                         ::testing::Values(HoursCase{"OneHour", true, 1, "1 hour"},
                                           HoursCase{"Hours", true, 8, "8 hours"},
                                           HoursCase{"ZeroHours", true, 0, ""},
                                           HoursCase{"NotConsumable", false, 3, ""}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(RewardViewTest, AFragmentOfTypeNoneShowsItsOwnRaceAndRarityColour) {
    SceneObject& tile = Box(*canvas, "Fragment", 0, 0, 100, 100);
    auto& view = tile.AddComponent<FragmentRewardView>();
    view.Portrait = &Image(tile, "Portrait");
    view.Frame = &Image(tile, "Frame");
    view.AmountTMP = &Label(tile, "Amount");
    const RaceIcons icons = AddRaceIcons(tile, view);
    view.Ranks = Groups(tile, {5, 5});
    MinionFragmentObject item;
    item.GeneratorType = GeneratorType::None;
    item.RaceType = RaceType::Vampiric;
    item.ItemRarity = ItemRarity::Epic;
    RewardConfig reward;
    reward.rank = 6;
    reward.amount = 12;
    view.UpdateData(&item, reward);
    EXPECT_EQ(icons.Shown(), (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(view.Frame->color, view.colors.Epic);
    EXPECT_EQ(view.Types->color, view.colors.Epic);
    // Rank 6 is 5 + 1 and lights one pip in the second group, as on a chest and unlike equipment.
    EXPECT_EQ(Shown(view.Ranks), (std::vector<int>{-1, 1}));
    EXPECT_EQ(view.AmountTMP->text, "12");
    // A fragment of any race (All) of no type shows no race image at all.
    item.RaceType = RaceType::All;
    // The same view is updated again, so the Vampiric icon and the container lit by the first
    // update must be switched off and not merely left unset.
    view.UpdateData(&item, reward);
    EXPECT_EQ(icons.Shown(), (std::vector<bool>{false, false, false, false, false}));
}

struct CardCase {
    const char* name;
    int level;
    ItemRarity rarity;
    const char* levelText;
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }

class MinionCards : public RewardViewTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(MinionCards, OfTypeNoneHideTheRaceAndShowLevelAndColour) {
    const CardCase& c = GetParam();
    SceneObject& tile = Box(*canvas, "Minion", 0, 0, 100, 100);
    auto& view = tile.AddComponent<MinionRewardView>();
    view.Portrait = &Image(tile, "Portrait");
    view.Frame = &Image(tile, "Frame");
    view.Level = &Label(tile, "Level");
    view.Level->text = "stale";
    const RaceIcons icons = AddRaceIcons(tile, view);
    // Black marks a frame the view did not colour. The last expectation relies on it: where the
    // colour table has no value for the rarity, the frame must still be black.
    view.Frame->color = engine::Color::Black();
    MinionCardObject item;
    item.GeneratorType = GeneratorType::None;
    item.ItemRarity = c.rarity;
    RewardConfig reward;
    reward.level = c.level;
    view.UpdateData(&item, reward);
    EXPECT_FALSE(icons.types->object().activeSelf());
    EXPECT_EQ(view.Level->text, c.levelText);
    const std::optional<engine::Color> colour = view.colors.Of(c.rarity);
    EXPECT_EQ(view.Frame->color, colour.value_or(engine::Color::Black()));
}

// Level 0 empties the label, which held old text, while level 3 prints as 3. The cast makes an
// enum value that the case treats as outside the named rarities; its level 2 must still be shown.
INSTANTIATE_TEST_SUITE_P(Rewards, MinionCards,
                         ::testing::Values(CardCase{"LevelZero", 0, ItemRarity::Rare, ""},
                                           CardCase{"LevelThreeCommon", 3, ItemRarity::Common, "3"},
                                           CardCase{"RarityOutsideTheNames", 2,
                                                    static_cast<ItemRarity>(5), "2"}),
                         [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace dusk
