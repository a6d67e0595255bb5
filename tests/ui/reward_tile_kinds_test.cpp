// A reward view as the screens build it holds no tiles until a reward needs one: then it makes
// the tile of that reward's kind, filled and shown, and only that one. Shown another kind later,
// it makes that tile too and hides the first; a kind it already has is not made again.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/RewardHelper.h"
#include "inventory/views/RewardView.h"
#include "scenes/QuestScreens.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

struct KindCase {
    const char* name;
    RewardType type;
    ItemType item;
    const char* tile;  // the tile made and shown, "" for none
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

RewardConfig RewardOf(const KindCase& c) {
    RewardConfig r;
    r.type = c.type;
    r.itemType = c.item;
    r.itemIndex = 0;
    r.currencyType = CurrencyType::Blood;
    r.amount = 3;
    return r;
}

const KindCase kCurrency{"Currency", RewardType::Currency, ItemType::Misc, "CurrencyRewardView"};
const KindCase kChest{"Chest", RewardType::Item, ItemType::Chest, "ChestRewardView"};
const KindCase kNecromancer{"Necromancer", RewardType::Item, ItemType::Necromancer, ""};

class RewardTileKinds : public UiTest {
  protected:
    quest::RewardView& Make() {
        SceneObject& view = QuestScreens::BuildRewardView(MakeCanvas("Canvas"), 0.5f);
        return *view.GetComponent<quest::RewardView>();
    }
    static SceneObject& Grid(quest::RewardView& v) {
        for (SceneObject* c : v.object().children())
            if (c->name == "Tiles") return *c;
        throw std::runtime_error("no tile grid");
    }
    // The tiles made, in order, each with whether it shows.
    static std::vector<std::pair<std::string, bool>> Tiles(quest::RewardView& v) {
        std::vector<std::pair<std::string, bool>> out;
        for (SceneObject* c : Grid(v).children()) out.emplace_back(c->name, c->activeSelf());
        return out;
    }
};

class RewardTileKind : public RewardTileKinds, public testing::WithParamInterface<KindCase> {};

TEST_P(RewardTileKind, MakesAndFillsOnlyTheTileTheRewardNeeds) {
    quest::RewardView& v = Make();
    EXPECT_TRUE(Tiles(v).empty()) << "no tile before a reward";
    v.SetModel(RewardOf(GetParam()));
    const std::string tile = GetParam().tile;
    using Made = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Tiles(v), (tile.empty() ? Made{} : Made{{tile, true}}));
    if (tile.empty()) return;
    // The tile shows the reward: its picture, or the currency's amount.
    SceneObject& made = *Grid(v).children()[0];
    bool filled = false;
    for (SceneObject* part : made.children()) {
        if (part->name == "Portrait")
            filled |= !part->GetComponent<engine::ui::Image>()->sprite().empty();
        if (part->name == "Amount" && GetParam().type == RewardType::Currency)
            filled |= part->GetComponent<engine::ui::Label>()->text == "3";
    }
    // The authored skin database has no items: that tile has nothing to show.
    const bool known = GetParam().type == RewardType::Currency ||
                       RewardHelper::ItemObject(RewardOf(GetParam())) != nullptr;
    EXPECT_EQ(filled, known) << tile;
    v.SetModel(std::nullopt);
    EXPECT_EQ(Tiles(v), (Made{{tile, true}})) << "no model leaves the tile as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardTileKind,
    testing::Values(
        kCurrency, KindCase{"Misc", RewardType::Item, ItemType::Misc, "MiscRewardView"},
        KindCase{"Fragment", RewardType::Item, ItemType::MinionFragment, "FragmentRewardView"},
        KindCase{"Card", RewardType::Item, ItemType::MinionCard, "MinionRewardView"}, kChest,
        KindCase{"Equipment", RewardType::Item, ItemType::Equipment, "EquipmentRewardView"},
        KindCase{"Skin", RewardType::Item, ItemType::Skin, "SkinRewardView"}, kNecromancer,
        KindCase{"None", RewardType::None, ItemType::Misc, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(RewardTileKinds, AViewShownAnotherKindMakesItsTileAndHidesTheOld) {
    quest::RewardView& v = Make();
    v.SetModel(RewardOf(kChest));
    v.SetModel(RewardOf(kCurrency));
    using Made = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Tiles(v), (Made{{"ChestRewardView", false}, {"CurrencyRewardView", true}}));
    const SceneObject* chest = Grid(v).children()[0];
    v.SetModel(RewardOf(kChest));
    EXPECT_EQ(Tiles(v), (Made{{"ChestRewardView", true}, {"CurrencyRewardView", false}}));
    EXPECT_EQ(Grid(v).children()[0], chest) << "the chest tile is shown again, not made again";
    v.SetModel(RewardOf(kNecromancer));
    EXPECT_EQ(Tiles(v), (Made{{"ChestRewardView", false}, {"CurrencyRewardView", false}}));
}

}  // namespace
}  // namespace dusk::test
