// The grimoire's authoring: the editor's renumbering from the roots outward, new nodes,
// children and parents, removal, the spreadsheet import and the race of a minion type.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "economy/BranchConfigReference.h"
#include "economy/TalentManager.h"
#include "economy/views/LineView.h"
#include "economy/views/NodeBranchEditorView.h"
#include "economy/views/NodeViewMock.h"
#include "economy/views/gog/Extensions.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "scenes/GrimoireScreen.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using G = GeneratorType;
using R = RaceType;

// Checks the branch editor in both directions and then the import of talents from a spreadsheet.
// Branch puts hand-made talents into the necromancer branch and lets FromConfig build nodes and
// lines from them; after a change to the nodes, FromView writes them back to the editor's config
// with new indices. The sheet tests need no scene and work on a BranchConfigReference alone.
// Talents made here carry index + 0.5 as their statModifier, so talent 2 has 2.5 and can still be
// recognised after renumbering.
TalentConfig At(int index, float x, float y, std::vector<int32_t> links = {}) {
    TalentConfig t;
    t.index = index;
    t.position = {x, y};
    t.links = std::move(links);
    t.statModifier = static_cast<float>(index) + 0.5f;  // tells the records apart
    t.cost = {{CurrencyType::Pages, 1}};
    return t;
}

class TalentEditorTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadEmptyScene();
        GrimoireScreen::Register();
        SceneObject& root = engine::Scenes::Active()->CreateObject("Editor");
        editor = &root.AddComponent<NodeBranchEditorView>();
        editor->faction = R::Necromancer;
        // Containers and templates are set here because Branch calls FromConfig, which builds the
        // nodes and lines, straight away.
        editor->nodeContainer = &root.CreateChild("Nodes");
        editor->lineContainer = &root.CreateChild("Lines");
        editor->nodeTemplate = GrimoireScreen::kMockNodePrefab;
        editor->lineTemplate = GrimoireScreen::kLinePrefab;
    }
    void Branch(std::vector<TalentConfig> talents) {
        BranchConfigReference& ref = *TalentManager::Instance()->necroBranchRemote;
        // Switching the remote source off makes the talents assigned below the ones that
        // FromConfig reads.
        ref.useRemote = false;
        ref.data.talents = std::move(talents);
        editor->FromConfig();
    }
    // Index and links of each written talent, in order.
    std::vector<std::pair<int, std::vector<int32_t>>> Written() const {
        std::vector<std::pair<int, std::vector<int32_t>>> out;
        for (const TalentConfig& t : editor->config) out.emplace_back(t.index, t.links);
        return out;
    }
    NodeBranchEditorView* editor = nullptr;
};

TEST_F(TalentEditorTest, FromViewNumbersRootsFirstThenByDistance) {
    // Stored grandchild first; two roots, the far one first.
    Branch({At(0, 0, 300, {1}), At(1, 0, 150, {2}), At(2, 200, 0), At(3, 10, 0)});
    // One node for each talent and one line for each link: 0 to 1 and 1 to 2.
    EXPECT_EQ(editor->Nodes().size(), 4u);
    EXPECT_EQ(editor->Lines().size(), 2u);
    editor->FromView();
    using W = std::vector<std::pair<int, std::vector<int32_t>>>;
    // Old talent 3 is a root at distance 10 and becomes 0; old 2, a root at 200, becomes 1. Old 1
    // is only 150 away but has a parent, so it comes after both roots as 2, and its link to old 2
    // is rewritten to 1. Old 0 becomes 3 and links to 2.
    EXPECT_EQ(Written(), (W{{0, {}}, {1, {}}, {2, {1}}, {3, {2}}}))
        << "the near root, the far root, its child, the grandchild";
    // A reused index keeps the values of the talent that had it before.
    EXPECT_FLOAT_EQ(editor->config[2].statModifier, 2.5f);
    // The record at index 2 is now a mix: 2.5 is the value of the old talent 2, while y = 150
    // comes from the node of the old talent 1.
    EXPECT_FLOAT_EQ(editor->config[2].position.y, 150) << "the position is the node's";
}

TEST_F(TalentEditorTest, TwoRootParentsCountThreeAndComeAfterOneRoot) {
    Branch({At(0, 0, 0), At(1, 100, 0), At(2, 50, 100, {0, 1}), At(3, -50, 100, {0})});
    auto& nodes = editor->Nodes();
    // Both children are equally far from the origin, so distance cannot order them. The child
    // index does: 2 with one root as parent, 3 with two.
    EXPECT_EQ(nodes[2]->ChildIndex(), 3);
    EXPECT_EQ(nodes[3]->ChildIndex(), 2);
    editor->FromView();
    // The two children have swapped places: the old talent 3 with its single link is now at index
    // 2, and the old talent 2 follows at 3.
    EXPECT_EQ(editor->config[2].links, (std::vector<int32_t>{0}));
    EXPECT_EQ(editor->config[3].links, (std::vector<int32_t>{0, 1}));
}

TEST_F(TalentEditorTest, ANewParentJoinsTheLinksOnlyAtFromView) {
    Branch({At(0, 0, 0)});
    // Nodes are held through pointers, so this reference stays valid when NewChild and NewParent
    // make the list grow.
    NodeViewMock& root = *editor->Nodes()[0];
    NodeViewMock& child = editor->NewChild(root, {0, 100, 0});
    EXPECT_EQ(child.model.links, (std::vector<int32_t>{0}));
    NodeViewMock& parent = editor->NewParent(child, {0, -100, 0});
    EXPECT_EQ(child.model.links, (std::vector<int32_t>{0})) << "not yet";
    EXPECT_EQ(parent.model.minion, G::Zombie) << "a new talent's first minion type";
    editor->FromView();
    ASSERT_EQ(editor->config.size(), 3u);
    // The new parent has no parents itself, so it is numbered as a root: the old root at distance
    // 0 gets 0, the new one at distance 100 gets 1, and the child moves to 2 with links to both.
    EXPECT_EQ(editor->config[2].links, (std::vector<int32_t>{0, 1}));
}

TEST_F(TalentEditorTest, ARemovedNodeKeepsItsObjectAndComesBackWhileActive) {
    Branch({At(0, 0, 0), At(1, 0, 100, {0})});
    // Fetched before the removal, which shifts the positions in the list.
    NodeViewMock& child = *editor->Nodes()[1];
    editor->Remove(*editor->Nodes()[0]);
    EXPECT_EQ(editor->Nodes().size(), 1u);
    // Removing a node also takes it out of its children's parents, which turns this child into a
    // root.
    EXPECT_TRUE(child.parents.empty());
    editor->FromView();
    EXPECT_EQ(editor->config.size(), 2u) << "the removed node's object is still there";
}

TEST_F(TalentEditorTest, ALinkToNoTalentIsSkippedWithAWarning) {
    Branch({At(0, 0, 0), At(1, 0, 100, {7})});
    // No talent has index 7, so neither a line nor a parent is made, but the node itself remains.
    EXPECT_TRUE(editor->Lines().empty());
    EXPECT_TRUE(editor->Nodes()[1]->parents.empty());
    bool warned = false;
    for (const auto& l : LogTexts()) warned |= l.find("links to 7") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST(TalentSheetTest, RowsTakeTheLocalLayoutAndAMinionDecidesTheRace) {
    BranchConfigReference ref;
    // The local list has two talents and the sheet has three rows, so the last row has no local
    // counterpart to take its layout from.
    ref.data.talents = {At(0, 5, 6), At(1, 7, 8, {0})};
    ref.data.talents[1].requireAllLinks = true;
    ref.GoogleSheetJson = R"([
      {"index": 0, "minion": 4, "faction": 2, "statModifier": 3},
      {"index": 1, "minion": 12, "faction": 3},
      {"index": 2, "position": {"x": 40, "y": 50}, "links": [1]}])";
    ref.TryLoadGoogleSheetJson();
    const auto& sheet = ref.GoogleSheetConfig;
    ASSERT_EQ(sheet.size(), 3u);
    // The row asks for race 2, but its minion, 4, decides.
    EXPECT_EQ(sheet[0].faction, R::Vampiric) << "a Ghoul is Vampiric whatever the sheet says";
    EXPECT_EQ(sheet[0].position, (engine::Vec2{5, 6}));
    EXPECT_EQ(sheet[1].faction, R::Skeletal) << "no minion: the sheet's race";
    // This row has no links of its own; the link to 0 and requireAllLinks come from local talent
    // 1.
    EXPECT_EQ(sheet[1].links, (std::vector<int32_t>{0}));
    EXPECT_TRUE(sheet[1].requireAllLinks);
    EXPECT_EQ(sheet[2].position, (engine::Vec2{40, 50})) << "beyond the local list: its own";
    EXPECT_EQ(sheet[2].links, (std::vector<int32_t>{1}));

    ref.GoogleSheetJson = "[]";
    // An empty list counts as a failure and not as a sheet without talents, so it cannot wipe an
    // earlier import.
    EXPECT_THROW(ref.TryLoadGoogleSheetJson(), std::runtime_error);
    ref.GoogleSheetJson = "not json";
    EXPECT_ANY_THROW(ref.TryLoadGoogleSheetJson());
    EXPECT_EQ(ref.GoogleSheetConfig.size(), 3u) << "a failed import keeps the last result";
}

TEST(TalentSheetTest, EveryMinionTypeHasItsRace) {
    // The rows giving R::All pin the fallback: None, the types without a race of their own and the
    // bare number 40 all end there.
    const std::pair<G, R> cases[] = {
        {G::Zombie, R::Zombie},
        {G::Frankenzombie, R::Zombie},
        {G::WitchDoctor, R::Zombie},
        {G::Skeleton, R::Skeletal},
        {G::SkeletonWarrior, R::Skeletal},
        {G::EliteSkeleton, R::Skeletal},
        {G::Gargantuan, R::Skeletal},
        {G::Ghost, R::Ethereal},
        {G::FlyingSkull, R::Ethereal},
        {G::Wraith, R::Ethereal},
        {G::Fanatic, R::Ethereal},
        {G::Wisp, R::Ethereal},
        {G::GraveWolf, R::Vampiric},
        {G::Ghoul, R::Vampiric},
        {G::Drinker, R::Vampiric},
        {G::BloodGolem, R::Vampiric},
        {G::Thrall, R::Vampiric},
        {G::Bat, R::Vampiric},
        {G::ScarletSword, R::Vampiric},
        {G::BattleNecromancer, R::Necromancer},
        {G::None, R::All},
        {G::Possessor, R::All},
        {G::Pyrogheist, R::All},
        {G::SoulCatcher, R::All},
        {G::Zapstein, R::All},
        {static_cast<G>(40), R::All},
    };
    // The number in the message tells which row of the table failed.
    for (auto [minion, race] : cases)
        EXPECT_EQ(gog::Extensions::MinionFaction(minion), race) << static_cast<int>(minion);
}

}  // namespace
}  // namespace dusk::test
