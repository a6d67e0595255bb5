// Item tiles and list cells: what the card, fragment, chest and misc faces show, when a tile
// redraws, and the team pickers.
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/ChestButton.h"
#include "inventory/ChestPooledView.h"
#include "inventory/InventoryPooledData.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemNotificationView.h"
#include "inventory/MinionCardButton.h"
#include "inventory/MinionCardPooledView.h"
#include "inventory/MinionFragmentButton.h"
#include "inventory/MinionFragmentPooledView.h"
#include "inventory/MiscButton.h"
#include "inventory/MiscPooledView.h"
#include "inventory/TeamMinionCardButton.h"
#include "inventory/TeamMinionCardPooledView.h"
#include "tests/inventory/ListsFixture.h"

namespace dusk::test {
namespace {

// Checks what inventory tiles and list cells draw, and how presses on them change items and bags.
// Tiles (the Button types) are given a slot and draw on a frame, so their tests call RunFrames
// before reading labels or sprites; cells (the PooledView types) are handed an entry through
// SetData once they are active. The fixture builds both on the same layouts, and several tests run
// one set of expectations over a tile and a cell to hold the two to the same face. Expected values
// sit in case tables, and the last test joins cells, tiles, a provider and two bags.
constexpr const char* kTileMiscJson = R"({"Kind": "Misc", "Fallback": "Charm", "Items": [
    {"name": "Charm", "ID": "misc-charm", "Hours": 2, "Currencies": ["Hearts"]},
    {"name": "Hour", "ID": "misc-hour", "Consumable": true, "Hours": 1},
    {"name": "Day", "ID": "misc-day", "Consumable": true, "Hours": 24},
    {"name": "Plain", "ID": "misc-plain", "Consumable": true}]})";

// The Card template below hides the card maker of the same name in ListsTest, which is why the
// tests write ListsTest::Card when they want an item rather than a tile.
class TilesTest : public ListsTest {
  protected:
    template <class T>
    T& Tile(engine::SceneObject& (*layout)(engine::SceneObject&),
            engine::SceneObject* parent = nullptr) {
        return MakeTile<T>(layout, parent);
    }
    template <class T>
    T& Card(std::shared_ptr<BagSlot> slot) {
        T& t = Tile<T>(&ItemTileLayout::Card);
        t.Database = cards.get();
        t.MinionBase = minionBase;
        // A tile takes its slot as a plain field before activation and picks it up on a frame.
        if constexpr (std::is_base_of_v<BagItemButton, T>) t.Slot = std::move(slot);
        t.object().SetActive(true);
        // A cell gets its slot wrapped in a list entry, and only after activation.
        if constexpr (!std::is_base_of_v<BagItemButton, T>)
            t.SetData(std::make_shared<InventoryPooledData>(std::move(slot)));
        return t;
    }
    // The item must not be null, since its ID is read here. The slot shares the item instead of
    // copying it, so a test can change the item later and the face sees the change.
    std::shared_ptr<BagSlot> SlotOf(std::shared_ptr<Item> item, int amount = 1) {
        return std::make_shared<BagSlot>(item->ID, item, amount);
    }
    // Shown rows and pips under Rank, as "row:pips" of each shown row.
    static std::string Pips(const engine::SceneObject& ranks) {
        std::string out;
        int r = 0;
        for (engine::SceneObject* row : ranks.children()) {
            // Counted before hidden rows are skipped, so the number is the row's place and not its
            // place among shown rows. Rank 6 hides row 1 and shows one pip in row 2, which gives
            // "2:1 ".
            ++r;
            if (!row->activeSelf()) continue;
            int pips = 0;
            for (engine::SceneObject* pip : row->children()) pips += pip->activeSelf();
            // Each entry ends in a space, so expected strings need it too; with no row shown the
            // result is empty.
            out += std::to_string(r) + ":" + std::to_string(pips) + " ";
        }
        return out;
    }
    // Names the race mark that is showing. "hidden" means the whole Types object is off, while
    // "none" means it is on with no mark lit. If two marks were lit, only the first in the order
    // below would be reported.
    static std::string ShownRace(const RaceMarks& m) {
        if (!m.Types->object().activeSelf()) return "hidden";
        for (auto [mark, name] : {std::pair{&m.Zombie, "Zombie"},
                                  {&m.Skeletal, "Skeletal"},
                                  {&m.Ethereal, "Ethereal"},
                                  {&m.Vampiric, "Vampiric"}})
            if ((*mark)->activeSelf()) return name;
        return "none";
    }
};

// A card of each rank: the rows and pips shown, with the level and colours of its rarity.
struct CardCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    const char* card;
    int rank, level;
    // Compared with the output of Pips, trailing space included.
    const char* pips;
    const char* race;
    // Empty for level 0, where the label shows no number.
    const char* levelText;
    // Expected on both the frame and the Types image. It does not simply climb with rank: the rank
    // 1 and rank 11 cases share one colour.
    engine::Color color;
};
// GoogleTest finds this by argument type and prints the case name in its messages in place of the
// struct's raw bytes.
void PrintTo(const CardCase& c, std::ostream* os) { *os << c.name; }
// WithParamInterface adds only the parameter. TilesTest already brings the test base class, and
// TestWithParam would bring a second one.
class CardFaceTest : public TilesTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardFaceTest, TilesAndCellsDrawTheSameCard) {
    const CardCase& c = GetParam();
    auto item = ListsTest::Card(c.card, c.rank, c.level);
    auto& tile = Card<MinionCardButton>(SlotOf(item));
    RunFrames(1);
    // Made after the frame has run and checked without another, so SetData itself has to draw the
    // cell.
    auto& cell = Card<MinionCardPooledView>(SlotOf(item));
    // The casts give both pointers the shared face type, which the braced list needs to have a
    // single element type.
    for (const MinionCardFace* face :
         {static_cast<MinionCardFace*>(&tile), static_cast<MinionCardFace*>(&cell)}) {
        EXPECT_EQ(Pips(*face->Ranks), c.pips);
        EXPECT_EQ(ShownRace(*face), c.race);
        EXPECT_EQ(face->Level->text, c.levelText);
        EXPECT_EQ(face->Frame->color, c.color);
        EXPECT_EQ(face->Types->color, c.color);
        EXPECT_EQ(face->Portrait->sprite(), cards->Find(c.card)->ItemSprite);
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, CardFaceTest,
                         ::testing::Values(CardCase{"Rank1", "Zombie", 1, 3, "1:1 ", "Zombie", "3",
                                                    engine::Color::FromBytes(89, 202, 97)},
                                           CardCase{"Rank5", "Ghost", 5, 1, "1:5 ", "Ethereal", "1",
                                                    engine::Color::FromBytes(83, 111, 241)},
                                           CardCase{"Rank6", "Wraith", 6, 1, "2:1 ", "Ethereal",
                                                    "1", engine::Color::FromBytes(184, 63, 221)},
                                           CardCase{"Rank10", "Drinker", 10, 1, "2:5 ", "Vampiric",
                                                    "1", engine::Color::FromBytes(250, 187, 18)},
                                           CardCase{"Rank11LevelZero", "Skeleton", 11, 0, "3:1 ",
                                                    "Skeletal", "",
                                                    engine::Color::FromBytes(89, 202, 97)},
                                           CardCase{"GenericCardHasNoRace", "Generic", 2, 1, "1:2 ",
                                                    "hidden", "1", engine::Color::White()}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TilesTest, ATileRedrawsOnAChangeButNotOnAnEqualCopy) {
    auto item = ListsTest::Card("Ghost", 2, 4);
    auto slot = SlotOf(item, 3);
    auto& tile = Card<MinionCardButton>(slot);
    EXPECT_FALSE(tile.Portrait->object().activeSelf()) << "hidden until the first frame";
    RunFrames(1);
    EXPECT_TRUE(tile.Portrait->object().activeSelf());
    // A marker: a redraw writes the level over it, so finding it intact proves that nothing was
    // drawn.
    tile.Level->text = "drawn before";
    // A new slot around a new item, both with equal contents. A tile that compared pointers would
    // redraw here.
    tile.Slot = SlotOf(std::make_shared<Item>(item->ID, item->Index, 2, 4), 3);
    tile.Slot->ID = slot->ID;
    RunFrames(2);
    EXPECT_EQ(tile.Level->text, "drawn before") << "an equal copy is no change";
    tile.Slot->Amount = 4;
    RunFrames(1);
    // This is the item's level, 4 since the start, and not the new amount, which happens to be 4
    // as well. The amount only sets off the redraw.
    EXPECT_EQ(tile.Level->text, "4");
    tile.Level->text = "drawn before";
    // Slot and item are the same objects as in the last frame, so the tile can notice this only by
    // comparing with values it kept from its last draw.
    tile.Slot->Item->Level = 5;  // changed in place
    RunFrames(1);
    EXPECT_EQ(tile.Level->text, "5");
}

TEST_F(TilesTest, AnEmptyIndexDrawsTheEmptyCardAndPressesMarkSeen) {
    auto empty = std::make_shared<MinionCardObject>();
    empty->ItemSprite = "EmptyCard";
    // Index -1 stands for no card, so the portrait comes from EmptySlot and the race marks go
    // away.
    auto item = std::make_shared<Item>("", -1, 1, 0);
    auto& tile = Card<MinionCardButton>(nullptr);
    tile.EmptySlot = empty;
    tile.Slot = SlotOf(item);
    RunFrames(1);
    EXPECT_EQ(tile.Portrait->sprite(), "EmptyCard");
    EXPECT_EQ(ShownRace(tile), "hidden");

    auto ghost = ListsTest::Card("Ghost");
    auto& cell = Card<MinionCardPooledView>(SlotOf(ghost));
    ASSERT_FALSE(ghost->Seen);
    cell.Button->Submit();
    EXPECT_TRUE(ghost->Seen);
    // A valid list entry of the wrong kind. SetData has to refuse it before it lets go of the
    // entry it holds.
    struct Other : ListEntry {};
    EXPECT_THROW(cell.SetData(std::make_shared<Other>()), std::bad_cast);
    EXPECT_EQ(cell.Slot()->Item, ghost) << "the entry before stays";
}

TEST_F(TilesTest, ACellsBadgeShowsItsCurrentItem) {
    // Built by hand and not through Card, because the badge has to be attached before the cell is
    // activated.
    auto& cell = Tile<MinionCardPooledView>(&ItemTileLayout::Card);
    auto& badge = cell.object().CreateChild("Badge").AddComponent<ItemNotificationView>();
    badge.notification = &badge.object();
    cell.notificationView = &badge;
    cell.object().SetActive(true);
    auto a = ListsTest::Card("Ghost"), b = ListsTest::Card("Zombie");
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(a)));
    // The same cell is given a second item, as happens when a pooled list reuses its cells.
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(b)));
    EXPECT_EQ(badge.item(), b);
    // The badge has dropped its handler on the first item; if it stayed, a change to that item
    // would still reach a cell showing another one.
    EXPECT_EQ(a->SeenChanged.Count(), 0u);
}

// Fragment faces: the amount out of the requirement, and the full fill from a fixed 10.
struct FragmentCase {
    const char* name;
    int amount, required;
    const char* text;
    // Name of the bar's sprite. It depends on the amount alone, not on how much of the requirement
    // is met.
    const char* fill;
};
void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }
class FragmentFaceTest : public TilesTest, public ::testing::WithParamInterface<FragmentCase> {};

TEST_P(FragmentFaceTest, TheBarShowsTheAmountOutOfTheRequirement) {
    const FragmentCase& c = GetParam();
    auto frags = InventoryAssets::Database(kFragmentsJson);
    auto item = frags->Find("Undead")->CreateItem(1, 1);
    auto& tile = Tile<MinionFragmentButton>(&ItemTileLayout::Fragment);
    auto& cell = Tile<MinionFragmentPooledView>(&ItemTileLayout::Fragment);
    // Both faces get their database and requirement here, before either one is activated.
    for (MinionFragmentFace* f :
         {static_cast<MinionFragmentFace*>(&tile), static_cast<MinionFragmentFace*>(&cell)}) {
        f->Database = frags.get();
        f->MinionBase = minionBase;
        f->AmountRequired = c.required;
    }
    tile.Slot = SlotOf(item, c.amount);
    tile.object().SetActive(true);
    cell.object().SetActive(true);
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(item, c.amount)));
    RunFrames(1);
    for (MinionFragmentFace* f :
         {static_cast<MinionFragmentFace*>(&tile), static_cast<MinionFragmentFace*>(&cell)}) {
        EXPECT_EQ(f->AmountText->text, c.text);
        EXPECT_EQ(f->AmountFill->sprite(), c.fill);
        EXPECT_EQ(ShownRace(*f), "Zombie") << "a race fragment shows its own race";
    }
    EXPECT_EQ(cell.ItemObject, frags->Find("Undead"));
}

// 9 of 10 is one short of the fixed 10 and keeps the plain bar. 10 of 30 is a third of the
// requirement, yet it already shows the full one.
INSTANTIATE_TEST_SUITE_P(Amounts, FragmentFaceTest,
                         ::testing::Values(FragmentCase{"Over", 12, 10, "12/10", "ProgressBarFull"},
                                           FragmentCase{"Under", 9, 10, "9/10", "ProgressBar"},
                                           FragmentCase{"FullAtTenNotAtRequired", 10, 30, "10/30",
                                                        "ProgressBarFull"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Hours on misc tiles (any item with hours) and cells (consumables only).
struct HoursCase {
    const char* name;
    const char* item;
    // Expected text on the tile, and below it on the cell. They differ only for Charm, which has
    // hours but is not consumable.
    const char* tile;
    const char* cell;
};
void PrintTo(const HoursCase& c, std::ostream* os) { *os << c.name; }
class MiscHoursTest : public TilesTest, public ::testing::WithParamInterface<HoursCase> {};

TEST_P(MiscHoursTest, HoursShowOnTilesAndOnConsumableCells) {
    auto db = InventoryAssets::Database(kTileMiscJson);
    auto item = db->Find(GetParam().item)->CreateItem(1, 1);
    auto& tile = Tile<MiscButton>(&ItemTileLayout::Misc);
    auto& cell = Tile<MiscPooledView>(&ItemTileLayout::Misc);
    tile.Database = cell.Database = db.get();
    tile.Slot = SlotOf(item, 7);
    tile.object().SetActive(true);
    cell.object().SetActive(true);
    cell.SetData(std::make_shared<InventoryPooledData>(SlotOf(item, 7)));
    RunFrames(1);
    EXPECT_EQ(tile.Hours->text, GetParam().tile);
    EXPECT_EQ(cell.Hours->text, GetParam().cell);
    EXPECT_EQ(tile.Amount->text, "7");
    EXPECT_EQ(cell.Amount->text, "7");
}

// One hour is singular, and a day stays "24 hours" with no change of unit. Plain is consumable but
// has no hours, so both labels are empty.
INSTANTIATE_TEST_SUITE_P(Items, MiscHoursTest,
                         ::testing::Values(HoursCase{"OneHour", "Hour", "1 hour", "1 hour"},
                                           HoursCase{"ADay", "Day", "24 hours", "24 hours"},
                                           HoursCase{"NotConsumable", "Charm", "2 hours", ""},
                                           HoursCase{"NoHours", "Plain", "", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TilesTest, AChestFaceShowsAmountAndRankAndKeepsItsFaceForAnUnknownIndex) {
    auto& tile = Tile<ChestButton>(&ItemTileLayout::Chest);
    tile.Database = misc.get();  // its chests stand beside misc items
    auto bone = misc->Find("Bone")->CreateItem(3, 1);
    // Set directly, so the three pips expected below do not hang on what CreateItem does with its
    // arguments.
    bone->Rank = 3;
    tile.Slot = SlotOf(bone, 2);
    tile.object().SetActive(true);
    RunFrames(1);
    EXPECT_EQ(tile.Amount->text, "2");
    EXPECT_EQ(Pips(*tile.Ranks), "1:3 ");
    // The amount of 9 differs from the 2 already drawn, so a face that redrew any part of the
    // amount would be caught.
    tile.Slot = SlotOf(Misc("Hearts"), 9);  // not a chest
    RunFrames(1);
    EXPECT_EQ(tile.Amount->text, "2");
}

// Walks through picking: a cell picks the zombie, a tile picks the first ghost, then that tile
// gives it back. The team bag is also the provider's ignored bag, so a pick drops out of the list
// by itself.
TEST_F(TilesTest, TeamCellsAndTilesPickIntoTheIgnoredBag) {
    BagObject& owned =
        Bag("Cards", cards.get(),
            {ListsTest::Card("Zombie"), ListsTest::Card("Ghost"), ListsTest::Card("Ghost", 2)});
    BagObject& team = Bag("Team", cards.get(), {});
    // Two places, so the zombie and one ghost fill the team.
    team.SetSize(2);
    engine::SceneObject& list = engine::Scenes::Active()->CreateObject("TeamList");
    // Kept off until the provider has its bags and the tiles have their slots, so everything wakes
    // with its data set.
    list.SetActive(false);
    auto& provider = list.AddComponent<InventoryPooledDataProvider>();
    provider.SetBag(&owned);
    provider.SetIgnore(&team);
    auto slots = owned.SlotList();
    // Parented to the list, as are the tiles below. The test gives them no bag; only the provider
    // on their parent names the owned and team bags.
    auto& zombieCell = Tile<TeamMinionCardPooledView>(&ItemTileLayout::Card, &list);
    auto& ghostTile = Tile<TeamMinionCardButton>(&ItemTileLayout::Card, &list);
    auto& ghost2Tile = Tile<TeamMinionCardButton>(&ItemTileLayout::Card, &list);
    ghostTile.Slot = slots[1];
    ghost2Tile.Slot = slots[2];
    list.SetActive(true);
    for (engine::SceneObject* tile : list.children()) tile->SetActive(true);
    zombieCell.SetData(std::make_shared<InventoryPooledData>(slots[0]));
    RunFrames(1);
    ASSERT_TRUE(zombieCell.Pressable());
    zombieCell.PressedButton();
    EXPECT_TRUE(team.ContainsItem(*slots[0]->Item));
    // Both ghosts remain, rank 1 and rank 2, since neither is in the team yet.
    EXPECT_EQ(Ids(provider.FilteredItems()), (std::vector<std::string>{"card-ghost", "card-ghost"}))
        << "the list leaves the picked card out";
    EXPECT_FALSE(zombieCell.Pressable()) << "a picked card's cell";

    ghostTile.PressedButton();
    // The tiles' interactable flags are read after a frame, while the cell above answered
    // Pressable at once.
    RunFrames(1);
    EXPECT_TRUE(team.ContainsItem(*slots[1]->Item));
    // The rank 2 ghost is another item, but it shares its definition with the picked one, and a
    // team takes a definition once.
    EXPECT_FALSE(ghost2Tile.Button->interactable) << "its definition is already picked";
    EXPECT_TRUE(ghostTile.Button->interactable) << "a picked tile can be taken out";
    auto& other = Tile<TeamMinionCardPooledView>(&ItemTileLayout::Card, &list);
    other.object().SetActive(true);
    other.SetData(std::make_shared<InventoryPooledData>(SlotOf(ListsTest::Card("Drinker"))));
    EXPECT_FALSE(other.Pressable()) << "the team is full";
    // A second press on a picked tile takes its card out again. The picked cell above differs: it
    // stops being pressable.
    ghostTile.PressedButton();
    EXPECT_FALSE(team.ContainsItem(*slots[1]->Item));
}

}  // namespace
}  // namespace dusk::test
