// The debug page's gear, wardrobe and sprite-set buttons and its test panel, tapped in the
// whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/patch/PatchManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/IInventory.h"
#include "economy/IdleManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Label.h"
#include "inventory/CharacterController.h"
#include "inventory/InventoryManager.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "platform/app/AppInfo.h"
#include "tests/ui/home_fixture.h"
#include "ui/DebugManager.h"
#include "ui/Playground.h"

namespace dusk::test {
namespace {

// Drives the debug tools through the whole game with scripted taps and keys, then checks the
// game's own state and not just the page. The constants are object paths that lead from the
// campaign page's gear to the settings, the debug page and the test panel. Tests of the page go
// through OpenPage first and must stop if it skipped or failed, because the later taps need the
// open window. The release test takes the other way: it turns the development flag off before the
// start and expects the console to stay shut.
constexpr const char* kGear = "HomeCanvas/Pages/Content/CampaignPage/Settings";
constexpr const char* kSettings = "HomeCanvas/HomePopups/SettingsView/Window";
constexpr const char* kPage = "HomeCanvas/HomePopups/DebugView/Window";
constexpr const char* kPanel = "HomeCanvas/HomePopups/TestPanel/Window";

class DebugToolsRunTest : public GameRunTest {
  protected:
    // GTEST_SKIP and ASSERT leave only this helper, not the test that called it. That is why each
    // caller checks IsSkipped() and HasFatalFailure() before it taps on.
    void OpenPage() {
        Start(true);
        PatchManager::PatchRewardClaimed();  // the thanks for updating would cover the page
        Play(std::string("tap-object ") + kGear);
        if (!platform::AppInfo::IsDevelopmentBuild()) GTEST_SKIP() << "a development build only";
        Play(std::string("tap-object ") + kSettings + "/Debug");
        ASSERT_TRUE(Object(kPage).activeSelf());
    }
    void Tap(const std::string& button) { Play("tap-object " + std::string(kPage) + "/" + button); }
    static std::string Caption() {
        return Get<engine::ui::Label>(std::string(kPage) + "/SpriteSets").text;
    }
};

// A release player whom the remote list names not: the console key opens nothing, and the
// commands that would change saved progress give nothing.
TEST_F(DebugToolsRunTest, AReleasePlayerWithoutAccessHasNoConsole) {
    // Comes before Start, so the game's DebugManager starts as in a release and the level reads 0.
    platform::AppInfo::SetDevelopmentBuild(false);
    Start(true);
    ASSERT_EQ(DebugManager::AccessLevel(), 0);
    Play("key BackQuote");
    EXPECT_FALSE(engine::DebugConsole::isOpen());
    const int pages = IInventory::Get().CurrencyAmount(CurrencyType::Pages);
    for (const char* line : {"grimoire give 777", "grimoire unlock"})
        EXPECT_EQ(engine::DebugConsole::Execute(line), "the console is for testers only") << line;
    // Gives a command that takes effect later time to show, so the two checks below do not pass
    // merely by being early.
    RunFor(0.2);
    EXPECT_EQ(IInventory::Get().CurrencyAmount(CurrencyType::Pages), pages);
    EXPECT_FALSE(SettingsManager::GrimoireUnlocked());
}

TEST_F(DebugToolsRunTest, GearTiersOnlyRiseAndTheWardrobeUnlocksBothEvents) {
    OpenPage();
    if (IsSkipped() || HasFatalFailure()) return;
    // The higher tier comes first on purpose: in the other order, 5 then 10, a button that simply
    // set the tier would pass too.
    Tap("Gear tier 10");
    Tap("Gear tier 5");
    for (EquipmentType slot :
         {EquipmentType::Head, EquipmentType::Body, EquipmentType::Staff, EquipmentType::OffHand})
        EXPECT_EQ(CharacterController::Tier(slot), 10) << "a lower tier never takes one away";
    Tap("Wardrobe");
    for (int id : {-1, -2}) {
        const auto& head = CharacterController::Skins(EquipmentType::Head);
        EXPECT_NE(std::find(head.begin(), head.end(), id), head.end()) << id;
    }
    int halloween = 0, christmas = 0;
    for (const auto& skin : WardrobeManager::Instance()->Skins()) {
        // Skins without an event are passed over. The count below puts every event other than
        // Halloween under christmas.
        if (!skin || skin->EventContext == WardrobeEventContext::None) continue;
        EXPECT_FALSE(WardrobeManager::IsSkinLocked(skin.get())) << skin->Title;
        (skin->EventContext == WardrobeEventContext::Halloween ? halloween : christmas)++;
    }
    // Without these two checks the loop would pass even if the list held no event skins at all.
    EXPECT_GT(halloween, 0);
    EXPECT_GT(christmas, 0);
}

TEST_F(DebugToolsRunTest, SpriteSetsAreAddedShownInTurnAndRemoved) {
    OpenPage();
    if (IsSkipped() || HasFatalFailure()) return;
    EXPECT_EQ(Caption(), "Sprite sets: 0");
    // Both buttons are tried on an empty list first, where they must leave the caption as it is.
    Tap("Show next set");
    Tap("Remove sprite set");
    EXPECT_EQ(Caption(), "Sprite sets: 0") << "nothing to show or remove";
    Tap("Add sprite set");
    Tap("Add sprite set");
    // Adding the second set does not move the view: the first stays shown until the next button is
    // tapped.
    EXPECT_EQ(Caption(), "Sprite sets: 2, shown: 1");
    Tap("Show next set");
    EXPECT_EQ(Caption(), "Sprite sets: 2, shown: 2");
    auto& staff = Get<engine::SpriteResolver>(std::string(kPage) + "/SpriteSets/Staff");
    EXPECT_EQ(staff.label, "T2") << "the second set takes every category's second label";
    Tap("Remove sprite set");
    // Set 2 was shown when one was removed, so the shown number has to fall back to 1 to stay
    // within the list.
    EXPECT_EQ(Caption(), "Sprite sets: 1, shown: 1");
}

TEST_F(DebugToolsRunTest, TheTestPanelAddsCardsWalksAModelAndBuysAGenerator) {
    OpenPage();
    if (IsSkipped() || HasFatalFailure()) return;
    Tap("Test panel");
    ASSERT_TRUE(Object(kPanel).activeSelf());
    BagObject* cards = InventoryManager::CardsBag();
    ASSERT_NE(cards, nullptr);
    // Compared as a difference, since the bag may already hold cards. Keys 1 and 3 must each take
    // a new slot, which makes two.
    const size_t before = cards->SlotList().size();
    Play("key 1\nkey 3");
    EXPECT_EQ(cards->SlotList().size(), before + 2);

    const std::string panel = kPanel;
    Play("tap-object " + panel + "/Spawn");
    engine::SceneObject* model = Get<Playground>(panel).CurrentTemplate.get();
    ASSERT_NE(model, nullptr);
    auto* animator = model->GetComponent<engine::Animator>();
    // Half a second is short enough to catch the model on its way; the two seconds after it are
    // enough to reach the End marker, within 0.5 on x.
    RunFor(0.5);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Walk"));
    RunFor(2);
    EXPECT_NEAR(model->transform().position().x, Object(panel + "/End").transform().position().x,
                0.5);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle")) << "it stops walking on arrival";
    Play("tap-object " + panel + "/Anim 2");
    RunFor(0.2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Anim2"));
    SaveShot("test_panel.png");
    // About 1.2 seconds after the tap the animation must have ended by itself, with no tap on
    // Idle.
    RunFor(1);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"))
        << "an animation plays once: its last frame clears its flag";
    EXPECT_FALSE(animator->GetBool("isAnim2"));
    Play("tap-object " + panel + "/Anim 3");
    RunFor(0.2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Anim3"));
    // Idle is tapped 0.2 seconds into the third animation, so this checks that the button cuts a
    // running animation short.
    Play("tap-object " + panel + "/Idle");
    RunFor(0.2);
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Idle"));

    const size_t generators = IdleManager::GeneratorsList().size();
    Play("tap-object " + panel + "/Buy generator");
    EXPECT_EQ(IdleManager::GeneratorsList().size(), generators + 1);
}

}  // namespace
}  // namespace dusk::test
