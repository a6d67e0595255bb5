// The grimoire's tree: node states from their parents, line colours, the talent popup's texts,
// the zoom steps, the locked sub-tab, and the page played in the whole game (a tier bought with
// Pages, kept across a restart and felt by a battle minion). The game run writes
// grimoire_popup.png to $DUSK_SHOT_DIR (or the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "campaign/kingdoms/StageRewards.h"
#include "campaign/views/GrimoireMenuButton.h"
#include "core/patch/PatchManager.h"
#include "core/settings/SettingsManager.h"
#include "core/text/NumberFilter.h"
#include "economy/TalentManager.h"
#include "economy/views/LineView.h"
#include "economy/views/NodeBranchView.h"
#include "economy/views/NodePopupView.h"
#include "economy/views/NodeViewBase.h"
#include "engine/Engine.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "inventory/InventoryManager.h"
#include "platform/app/AppInfo.h"
#include "platform/localization/Localization.h"
#include "tests/ui/home_fixture.h"
#include "ui/ConfirmationController.h"
#include "ui/ConfirmationView.h"
#include "ui/StyleGuide.h"
#include "ui/ZoomContent.h"

namespace dusk::test {
namespace {

using engine::SceneObject;

// --- nodes and lines on their own ---------------------------------------------------------

class GrimoireNodesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Nodes and lines are built in an empty scene, so their states come from the fields the
        // tests set and not from a save or the game's config.
        scene = &LoadEmptyScene();
    }
    // The length of the cost list is the number of tiers, so Node(3, 1) has three tiers with one
    // bought. SetState is left to the caller, who must run it before reading the state. The
    // parents must be nodes of the same scene, as the node refers to them.
    NodeViewBase& Node(int tiers, int progress, bool requireAll = false,
                       std::vector<NodeViewBase*> parents = {}) {
        auto& n = scene->CreateObject("Node").AddComponent<NodeViewBase>();
        n.model.cost.assign(static_cast<size_t>(tiers), CurrencyInt{CurrencyType::Pages, 1});
        n.model.progress = progress;
        n.model.requireAllLinks = requireAll;
        for (NodeViewBase* p : parents) n.parents.emplace_back(p);
        return n;
    }
    // Borrowed from the engine and set again for each test.
    engine::Scene* scene = nullptr;
};

TEST_F(GrimoireNodesTest, StateFollowsTheTiersAndTheParents) {
    struct Case {
        const char* name;
        std::vector<int> parentProgress;  // each parent has three tiers
        bool requireAll;
        int progress;
        State expected;
    };
    // The parents decide first: without any, with one maxed, or with all maxed when requireAll is
    // set, the node is open. Only then does its own progress count: 0 of 3 is Unlocked, 1 or 2 is
    // Researched and 3 is Maxed. The last row has 3 of 3 but an unbought parent, and so stays
    // Locked.
    const Case cases[] = {
        {"a root with nothing bought", {}, false, 0, State::Unlocked},
        {"a root with one tier of three", {}, false, 1, State::Researched},
        {"a root with every tier", {}, false, 3, State::Maxed},
        {"one maxed parent of two is enough", {3, 1}, false, 0, State::Unlocked},
        {"no maxed parent", {2, 1}, false, 0, State::Locked},
        {"every parent needed, one is not maxed", {3, 1}, true, 0, State::Locked},
        {"every parent needed and maxed", {3, 3}, true, 2, State::Researched},
        {"bought tiers do not unlock a locked node", {0}, false, 3, State::Locked},
    };
    for (const Case& c : cases) {
        std::vector<NodeViewBase*> parents;
        // SetState is not run on the parents here, so the node has to judge them without the test
        // having settled their states first.
        for (int p : c.parentProgress) parents.push_back(&Node(3, p));
        NodeViewBase& node = Node(3, c.progress, c.requireAll, parents);
        node.SetState();
        EXPECT_EQ(node.state, c.expected) << c.name;
        // The flag must agree with the state: it is true for Unlocked, Researched and Maxed alike.
        EXPECT_EQ(node._isUnlocked, c.expected != State::Locked) << c.name;
    }
}

TEST_F(GrimoireNodesTest, LinesTakeTheSettingsOfBothEnds) {
    struct Case {
        const char* name;
        int parentProgress, childProgress;
        // A pointer to member names one of the line's three settings, so a single table can serve
        // the new line made in each round.
        const LineSettings LineView::*expected;
    };
    const Case cases[] = {
        {"parent not maxed", 1, 0, &LineView::lockedSettings},
        {"parent maxed, child unlocked", 3, 0, &LineView::unlockedSettings},
        {"parent maxed, child researched", 3, 1, &LineView::unlockedSettings},
        {"both maxed", 3, 3, &LineView::maxedSettings},
    };
    for (const Case& c : cases) {
        NodeViewBase& parent = Node(3, c.parentProgress);
        NodeViewBase& child = Node(3, c.childProgress, false, {&parent});
        // Both ends are settled before SetModel, because the line picks its settings during that
        // call: the check below runs without a frame in between.
        parent.SetState();
        child.SetState();
        SceneObject& o = scene->CreateObject("Line");
        auto& line = o.AddComponent<LineView>();
        line.lineRenderer = &o.AddComponent<engine::ui::UILineRenderer>();
        // Three different thicknesses make the choice readable: a line of thickness 2 can only
        // have taken the unlocked settings.
        line.lockedSettings.thickness = 1;
        line.unlockedSettings.thickness = 2;
        line.maxedSettings.thickness = 3;
        line.SetModel({&parent, &child, false});
        EXPECT_EQ(line.lineRenderer->thickness, (line.*c.expected).thickness) << c.name;
    }
}

// A root counts 1 and its child 2. With two roots as parents the child counts 3, although it is
// still one level below them, so the result is not a plain row number in the tree.
TEST_F(GrimoireNodesTest, ChildIndexCountsTheDepthThroughEveryParent) {
    NodeViewBase& a = Node(1, 0);
    NodeViewBase& b = Node(1, 0);
    EXPECT_EQ(a.ChildIndex(), 1);
    EXPECT_EQ(Node(1, 0, false, {&a}).ChildIndex(), 2);
    EXPECT_EQ(Node(1, 0, false, {&a, &b}).ChildIndex(), 3);
}

// --- zoom ------------------------------------------------------------------------------------

TEST_F(GrimoireNodesTest, ZoomStepsWholeAndStopsPastItsLimits) {
    SceneObject& o = scene->CreateObject("Content");
    auto& zoom = o.AddComponent<ZoomContent>();
    zoom.Zoom(1, zoom.scaleIncrement, {0, 0});
    EXPECT_FLOAT_EQ(zoom._scale.x, 1) << "at the maximum already";
    // Five steps take the scale from 1 to about a half, roughly 0.1 each. Float rounding leaves
    // 0.49999991, and the exact comparison shows that the result is not pulled back to the limit.
    for (int i = 0; i < 5; ++i) zoom.Zoom(-1, zoom.scaleIncrement, {0, 0});
    EXPECT_EQ(zoom._scale.x, 0.49999991f) << "the fifth step passes the minimum a little";
    // Once past the minimum, a further step down is refused as a whole and the scale stays exactly
    // where it was.
    zoom.Zoom(-1, zoom.scaleIncrement, {0, 0});
    EXPECT_EQ(zoom._scale.x, 0.49999991f);
    EXPECT_EQ(o.transform().localScale().y, 0.49999991f);
    // The direction comes from the first argument alone: 1 with an increment of -0.2 still zooms
    // in, from 0.49999991 to 0.69999991.
    zoom.Zoom(1, -0.2f, {0, 0});
    EXPECT_FLOAT_EQ(zoom._scale.x, 0.69999991f) << "the increment counts by its size";
}

// --- popup texts -----------------------------------------------------------------------------

TEST(GrimoirePopupText, TalentsNameTheirStatAndWhomTheyServe) {
    struct Case {
        StatType type;
        RaceType faction;
        GeneratorType minion;
        const char* expected;
    };
    // A set minion wins over the faction: Skeletal with GraveWolf names only the wolf. With None
    // the faction is named, and All reads as "All minions".
    const Case cases[] = {
        {StatType::AttackSpeed, RaceType::Zombie, GeneratorType::None, "Attack Speed (Zombie)"},
        {StatType::Health, RaceType::All, GeneratorType::None, "Health (All minions)"},
        {StatType::Damage, RaceType::Skeletal, GeneratorType::GraveWolf, "Damage (Grave Wolf)"},
        {StatType::ManaRegen, RaceType::Necromancer, GeneratorType::None,
         "Mana Regen (Necromancer)"},
    };
    for (const Case& c : cases) {
        TalentConfig config;
        config.type = c.type;
        config.faction = c.faction;
        config.minion = c.minion;
        EXPECT_EQ(NodePopupView::TalentName(config), c.expected);
    }
}

TEST(GrimoirePopupText, StatsPrintAsNumbersOrShares) {
    struct Case {
        StatType type;
        double modifier;
        bool plus;
        std::string expected;
    };
    // Shares are multiplied by 100 and get two decimals, so 0.0125 prints as 1.25%, while Health
    // and Damage go through NumberFilter. The plus comes from the flag and not from the value. The
    // icon part is built with the same StyleGuide call, so its markup is not fixed here.
    const Case cases[] = {
        {StatType::DamagePercent, 0.05, true,
         StyleGuide::StatIconString(StatType::DamagePercent, 150) + " +5.00%"},
        {StatType::AttackSpeed, 0.0125, false,
         StyleGuide::StatIconString(StatType::AttackSpeed, 150) + " 1.25%"},
        {StatType::Health, 1500, false,
         StyleGuide::StatIconString(StatType::Health, 150) + " " + NumberFilter::Format(1500)},
        {StatType::Damage, 12, true,
         StyleGuide::StatIconString(StatType::Damage, 150) + " +" + NumberFilter::Format(12)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NodePopupView::StatText(c.type, c.modifier, c.plus), c.expected);
}

// --- the page in the game --------------------------------------------------------------------

constexpr const char* kPage = "HomeCanvas/Pages/Content/ResearchPage";
// The talents sit below this object as Nodes/Talent0, Nodes/Talent1 and so on, numbered in the
// order of the branch's config.
constexpr const char* kBranch =
    "HomeCanvas/Pages/Content/ResearchPage/GrimoirePanel/Viewport/Content/NecromancerBranch";
constexpr const char* kPopup =
    "HomeCanvas/Pages/Content/ResearchPage/GrimoirePanel/TalentPopup/Window";

// Drives the page by taps on scene paths, as a player would, so renaming an object on one of these
// paths breaks the tests.
class GrimoireGameTest : public GameRunTest {
  protected:
    void OpenGrimoire() {
        // The sub-tab lies on the research page, so that page is opened first and the second tap
        // waits for it.
        Play(std::string("tap-object HomeCanvas/Menu/ResearchTab\nafter 30 tap-object ") + kPage +
             "/GrimoireTab");
        RunFor(0.5);
    }
    // Looked up again on each call, so the helper itself keeps no reference across frames or a
    // restart.
    static NodeViewBase& Talent(int index) {
        return Get<NodeViewBase>(std::string(kBranch) + "/Nodes/Talent" + std::to_string(index));
    }
    static NodePopupView& Popup() { return Get<NodePopupView>(kPopup); }
};

TEST_F(GrimoireGameTest, LockedTheTabSaysWhichStageUnlocksIt) {
    Start(true);
    auto& button = Get<GrimoireMenuButton>(std::string(kPage) + "/GrimoireTab");
    RunFor(0.1);
    EXPECT_FALSE(button.Toggle->interactable);
    EXPECT_TRUE(button.LockedVisuals->activeSelf());
    // The expected level is read from the rewards config, so a change of balance does not break
    // the test.
    const auto& rewards = button.k1StageRewardsConfig->Value().difficulties;
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(button.levelReachText->text, std::to_string(rewards[0].minimumStageIndexForPages));
    // The tap goes to the Locked child, since the toggle itself is not interactable yet.
    Play(std::string("tap-object HomeCanvas/Menu/ResearchTab\nafter 30 tap-object ") + kPage +
         "/GrimoireTab/Locked");
    RunFor(0.5);
    const ConfirmationView* view =
        ConfirmationController::Instance()->helper.ConfirmationView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->object().activeInTree());
    EXPECT_EQ(view->TitleLabel->text, "Grimoire Locked");
    // Only the number is searched for, which leaves the wording of the question free to change.
    EXPECT_NE(view->QuestionText->text.find(button.levelReachText->text), std::string::npos);
    EXPECT_FALSE(Object(std::string(kPage) + "/GrimoirePanel").activeSelf());
}

TEST_F(GrimoireGameTest, TheTabsBookIsDarkUntilTheGrimoireUnlocks) {
    platform::AppInfo::SetDevelopmentBuild(true);  // the console is a development tool
    Start(true);
    // The same image is read before and after the unlock, so it has to be recoloured in place,
    // without reopening the page.
    auto& book = Get<engine::ui::Image>(std::string(kPage) + "/GrimoireTab/Icon");
    RunFor(0.1);
    EXPECT_EQ(book.color, engine::Color::Black());
    // The reply is checked so that a refused command fails here and not later as a wrong colour.
    EXPECT_EQ(engine::DebugConsole::Execute("grimoire unlock"), "grimoire: unlocked");
    RunFor(0.1);
    EXPECT_EQ(book.color, engine::Color::White());
}

TEST_F(GrimoireGameTest, ATierBoughtWithPagesUnlocksTheChildrenAndStaysAfterARestart) {
    platform::AppInfo::SetDevelopmentBuild(true);  // the console is a development tool
    Start(true);
    PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
    EXPECT_EQ(engine::DebugConsole::Execute("grimoire unlock"), "grimoire: unlocked");
    // The 100 pages have to cover every tier of the root; otherwise the buying loop below would
    // stop short of Maxed.
    EXPECT_EQ(engine::DebugConsole::Execute("grimoire give 100"),
              "grimoire: gave 100 pages and tomes");
    OpenGrimoire();
    const auto& branch = Get<NodeBranchView>(kBranch);
    // A copy, because the config is still read after the engine's reset, when a reference into the
    // first run's manager could no longer be relied on.
    const BranchConfig config = TalentManager::Instance()->Config(RaceType::Necromancer);
    EXPECT_EQ(branch.nodes.size(), config.talents.size());

    // A locked node opens nothing; the root opens its popup.
    ASSERT_EQ(Talent(1).state, State::Locked);
    Play(std::string("tap-object ") + kBranch + "/Nodes/Talent1");
    RunFor(0.3);
    EXPECT_FALSE(Object(kPopup).activeSelf());
    Play(std::string("tap-object ") + kBranch + "/Nodes/Talent0");
    RunFor(0.3);
    ASSERT_TRUE(Object(kPopup).activeSelf());
    const TalentConfig& root = config.talents[0];
    // There is one cost entry per tier, so the list's length is also the number of taps needed to
    // max the talent.
    const int tiers = static_cast<int>(root.cost.size());
    // The title shows bought tiers over all tiers, for example "0/3" for a root with three.
    EXPECT_EQ(Popup().titleTMP->text, "0/" + std::to_string(tiers));
    EXPECT_TRUE(Popup().descriptionTMP->object().activeSelf());
    EXPECT_EQ(Popup().descriptionTMP->text, NodePopupView::TalentName(root));
    SaveShot("grimoire_popup.png");

    // Each tap buys one tier, and the popup stays open between taps, so the same button path works
    // every time.
    for (int i = 0; i < tiers; ++i) {
        Play(std::string("tap-object ") + kPopup + "/UpgradeButton");
        RunFor(0.2);
    }
    EXPECT_EQ(Popup().titleTMP->text, platform::Localization::GetTranslation("Common/Maxed"));
    // With nothing left to buy, the button goes and the total appears. The total is switched on
    // through the label's parent, so that object is checked and not the label.
    EXPECT_FALSE(Popup().upgradeBTN->object().activeSelf());
    EXPECT_TRUE(Popup().totalTMP->object().parent()->activeSelf());
    EXPECT_EQ(Talent(0).state, State::Maxed);
    EXPECT_EQ(Talent(1).state, State::Unlocked) << "the child unlocks at once";
    // Tiers may differ in price, so the entries are summed: costs of 1, 2 and 3 would leave 100 -
    // 6 = 94 pages.
    int spent = 0;
    for (const CurrencyInt& c : root.cost) spent += c.amount;
    EXPECT_EQ(InventoryManager::MiscBagCurrency()->Amount(CurrencyType::Pages), 100 - spent);

    // The save is written, and the next run reads it back.
    RunFor(2);
    // The reset ends the first run, so what is checked from here on has to come from the save.
    // References into the old scene, such as branch, must not be used past this line.
    engine::Engine::Get().Reset();
    // Passes false, unlike the first start, so that the saved data is kept and loaded.
    Start(false);
    EXPECT_TRUE(SettingsManager::GrimoireUnlocked());
    // Asserted first, because the next line dereferences the optional.
    ASSERT_TRUE(TalentManager::TalentProgress(RaceType::Necromancer, 0).has_value());
    EXPECT_EQ(TalentManager::TalentProgress(RaceType::Necromancer, 0)->progress, tiers);
    // A battle minion of the root's race and type feels the bought tiers.
    const double bonus =
        TalentManager::Instance()->Stat(RaceType::Skeletal, GeneratorType::Skeleton, root.type);
    // Only the root was bought, so its modifier times the tiers is the whole bonus.
    // EXPECT_DOUBLE_EQ tolerates just a few units in the last place, so the tier count is
    // multiplied as a float and the product widened afterwards; other rounding could fail the
    // check.
    EXPECT_DOUBLE_EQ(bonus, static_cast<double>(root.statModifier * static_cast<float>(tiers)));
}

}  // namespace
}  // namespace dusk::test
