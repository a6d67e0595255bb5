// The reliquary panels (levels, rates, prices and the upgrade) and the dots on its tabs.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "campaign/CampaignManager.h"
#include "campaign/views/ReliquaryUpgradesNotificationView.h"
#include "core/text/NumberFilter.h"
#include "economy/IncomeBoostController.h"
#include "economy/IncomeSystem.h"
#include "economy/views/ReliquaryBoosterNotificationView.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "inventory/views/ReliquaryView.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/ReliquaryUpgradesToggle.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using platform::Preferences;

// A term without a translation gives an empty string instead of an error.
std::string L(const char* term) {
    return platform::Localization::GetTranslation(term).value_or("");
}
// Expected rates go through the game's own formatter, so the tests don't depend on how it writes a
// number.
std::string F(double x) { return NumberFilter::Format(x, true); }

// Runs the panels against a real income system: tests set levels and Hearts, build a panel, let a
// frame pass and read its labels.
class ReliquaryTest : public EconomyTest {
  protected:
    // The order matters: StartIdle() comes before the instance is fetched, and the levels are
    // usable once Load() has run.
    void SetUp() override {
        EconomyTest::SetUp();
        StartIdle();
        income = IncomeSystem::Instance();
        ASSERT_NE(income, nullptr);
        income->Load();
        ASSERT_TRUE(income->Loaded());
    }

    // The bag's balance reads are cached per frame: the next frame sees the new amount.
    void SetHearts(int hearts) {
        // The difference is added, so the balance ends at exactly the given amount whether it has
        // to rise or fall: from 20, asking for 19 adds -1.
        InventoryManager::AddCurrency(CurrencyType::Hearts, hearts - Misc(CurrencyType::Hearts));
        RunFrames(1);
    }
    // Climbs one level at a time and never goes down: a level already reached is left alone. The
    // level must be one the track can reach, or the loop does not end.
    void SetCampaignLevel(int level) {
        while (income->ReliquaryCampaignLevel() < level) income->UpgradeCampaignReliquary();
    }
    // Climbs the blood track under the same conditions as SetCampaignLevel().
    void SetBloodLevel(int level) {
        while (income->ReliquaryBloodLevel() < level) income->UpgradeBloodReliquary();
    }

    // The text given here is what the view later finds on the label, so for the level and rate
    // labels it serves as their format. The label lives on a child of the parent and goes with it.
    static engine::Ref<engine::ui::Label> Label(SceneObject& parent, const char* name,
                                                const char* text) {
        auto& label = parent.CreateChild(name).AddComponent<engine::ui::Label>();
        label.text = text;
        return &label;
    }

    // A panel whose editor texts are plain composite formats.
    ReliquaryView& Panel(ReliquaryType type) {
        SceneObject& o = engine::Scenes::Active()->CreateObject("Panel");
        // The object stays inactive while its fields are filled in, so the view does not start
        // with missing labels. Activating it and running one frame then lets it write its texts.
        o.SetActive(false);
        auto& view = o.AddComponent<ReliquaryView>();
        view.Type = type;
        view.LevelTMP = Label(o, "Level", "Lv {0}");
        // Campaign formats have five slots: the level word, its number, two rates and the period.
        // Premium ones have four, since that track has a single rate. At campaign level 3 the slot
        // {1} is 3, {2} the Nether rate, {3} the Souls rate and {4} the hourly wording.
        view.CurrentLevelTMP =
            Label(o, "Current",
                  type == ReliquaryType::Premium ? "{0} {1}: {2} {3}" : "{0} {1}: {2} {3} {4}");
        view.NextLevelTMP =
            Label(o, "Next",
                  type == ReliquaryType::Premium ? "{0} {1}: {2} {3}" : "{0} {1}: {2} {3} {4}");
        // This label starts empty because the view writes the whole text, icon and price or the
        // word for the maximum, by itself.
        view.UpgradeTMP = Label(o, "Upgrade", "");
        view.UpgradeButton = &o.CreateChild("Button").AddComponent<engine::ui::Button>();
        view.lantern = &o.CreateChild("Lantern");
        view.premiumLantern = &o.CreateChild("PremiumLantern");
        view.premiumUI = {&o.CreateChild("PremiumBadge")};
        o.SetActive(true);
        RunFrames(1);
        return view;
    }

    IncomeSystem* income = nullptr;
};

TEST_F(ReliquaryTest, CampaignPanelAtTheTopLevelShowsMaxWhateverTheHearts) {
    SetCampaignLevel(30);
    // The amount is far more than any price in these tests, so a disabled button can't be
    // explained by a lack of Hearts.
    SetHearts(100000);
    ReliquaryView& view = Panel(ReliquaryType::Campaign);
    RunFrames(1);
    EXPECT_EQ(view.LevelTMP->text, "Lv 30");
    EXPECT_EQ(view.NextLevelTMP->text, "<size=200%>" + L("Common/Max") + "</size>");
    EXPECT_EQ(view.UpgradeTMP->text, L("Common/Max"));
    EXPECT_FALSE(view.UpgradeButton->interactable);

    // Calls the handler directly, past the disabled button, so the view itself must refuse to buy
    // at the top level.
    view.PressedButton();
    RunFrames(1);
    EXPECT_EQ(income->ReliquaryCampaignLevel(), 30);
    EXPECT_EQ(Misc(CurrencyType::Hearts), 100000);
}

// The game's own panel: its formats take the numbers, and its button buys.
TEST_F(ReliquaryTest, BuiltPanelShowsItsTrackAndItsButtonBuys) {
    SceneObject& canvas = engine::Scenes::Active()->CreateObject("Canvas");
    ReliquaryView& view = ReliquaryView::Build(canvas, ReliquaryType::Premium);
    // This is exactly the price of the first blood level, as the balance of 0 after the purchase
    // shows. The frame run inside also fills the new panel's texts.
    SetHearts(30);
    // The card is headed by the relic's name, not by a bare level number (which read "0"); the
    // level is on the rate lines.
    EXPECT_EQ(view.LevelTMP->text, "<b>Blood Relic</b>");
    EXPECT_EQ(ReliquaryView::Build(canvas, ReliquaryType::Campaign).LevelTMP->text,
              "<b>Nether Relic</b>");
    // Looks for the number alone, because the built panel's format puts other text around it.
    EXPECT_NE(view.NextLevelTMP->text.find(F(5)), std::string::npos) << view.NextLevelTMP->text;
    ASSERT_TRUE(view.UpgradeButton->interactable);
    // Raising the click event instead of calling PressedButton() also proves that Build()
    // connected the two.
    view.UpgradeButton->onClick.Raise();
    RunFrames(1);
    EXPECT_EQ(income->ReliquaryBloodLevel(), 1);
    EXPECT_EQ(Misc(CurrencyType::Hearts), 0);
}

// The two rows sit on either side of the price: 44 Hearts are one short, 45 are just enough.
struct PriceCase {
    const char* name;
    int hearts;
    bool affordable;
};
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

class ReliquaryPrice : public ReliquaryTest, public ::testing::WithParamInterface<PriceCase> {};

// Level 1 to 2 of the campaign track costs 45 Hearts.
TEST_P(ReliquaryPrice, ButtonFollowsTheHeartsAndPressingBuysOnlyWhenAffordable) {
    SetCampaignLevel(1);
    // Hearts are set after the level, so the balance at the start of the purchase is exactly the
    // one in the case.
    SetHearts(GetParam().hearts);
    ReliquaryView& view = Panel(ReliquaryType::Campaign);
    RunFrames(1);
    EXPECT_EQ(view.UpgradeButton->interactable, GetParam().affordable);
    // The "<" after the number closes the match, so a price such as 450 would not pass for 45.
    EXPECT_NE(view.UpgradeTMP->text.find("icon_heart\"> 45<"), std::string::npos)
        << view.UpgradeTMP->text;

    // The event is raised directly rather than by a tap, so with 44 Hearts the handler is the one
    // that must leave level and balance as they are.
    view.UpgradeButton->onClick.Raise();
    RunFrames(1);
    if (GetParam().affordable) {
        EXPECT_EQ(income->ReliquaryCampaignLevel(), 2);
        EXPECT_EQ(Misc(CurrencyType::Hearts), GetParam().hearts - 45);
    } else {
        EXPECT_EQ(income->ReliquaryCampaignLevel(), 1);
        EXPECT_EQ(Misc(CurrencyType::Hearts), GetParam().hearts);
    }
}

INSTANTIATE_TEST_SUITE_P(Reliquary, ReliquaryPrice,
                         ::testing::Values(PriceCase{"OneShort", 44, false},
                                           PriceCase{"JustEnough", 45, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReliquaryTest, CampaignPanelShowsTheHourlyRatesAndTheNextLevel) {
    SetCampaignLevel(3);
    ReliquaryView& view = Panel(ReliquaryType::Campaign);
    RunFrames(1);
    const std::string level = L("ArmoryView/Level");
    // The rates are read from the income system at the moment of the check, so this tests the
    // slots and the level numbers, not the amounts.
    EXPECT_EQ(view.CurrentLevelTMP->text, level + " 3: " + F(income->NetherIncome()) + " " +
                                              F(income->SoulsIncome()) + " " +
                                              L("BoosterView/EveryHour"));
    EXPECT_EQ(view.NextLevelTMP->text, level + " 4: " + F(income->NetherIncomeUpgraded()) + " " +
                                           F(income->SoulsIncomeUpgraded()) + " " +
                                           L("BoosterView/EveryHour"));
}

// A +5% step on a small rate rounds to the same whole number; the pair then keeps decimals.
TEST(ReliquaryRates, TheGainOfAStepAlwaysShows) {
    struct Case {
        double now, next;
        const char *nowText, *nextText;
    } cases[] = {
        {20, 21, "20", "21"},          // whole steps read as they are
        {20, 20.5, "20.00", "20.50"},  // the step is rounded away: both keep decimals
        {12.4, 12.6, "12.40", "12.60"},
        {1.5, 1.6, "1.50", "1.60"},  // below ten the usual form already has decimals
        {30, 30, "30", "30"},        // no gain, nothing to show
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nowText);
        // The two rates are formatted as a pair, since the form of one depends on the other: 20
        // reads "20" next to 21 but "20.00" next to 20.5.
        const auto [now, next] = ReliquaryView::RateTexts(c.now, c.next);
        EXPECT_EQ(now, c.nowText);
        EXPECT_EQ(next, c.nextText);
    }
}

TEST_F(ReliquaryTest, FirstLevelsReadDifferentIncomes) {
    CampaignManager::Get().SetProgress(0, StageDifficulty::Normal, 3);  // a small income
    // With no income both levels would show zero, and the comparison below would fail for a reason
    // unrelated to formatting.
    ASSERT_GT(income->NetherIncome(), 0);
    // The levels must be in rising order, because SetCampaignLevel() can't go back down.
    for (int level : {0, 1}) {
        SetCampaignLevel(level);
        ReliquaryView& view = Panel(ReliquaryType::Campaign);
        RunFrames(1);
        SCOPED_TRACE(level);
        // Cuts the text at the colon. The level numbers before it always differ, 0 against 1, so
        // comparing whole lines would pass even with equal rates.
        auto rates = [](const std::string& text) { return text.substr(text.find(':')); };
        EXPECT_NE(rates(view.CurrentLevelTMP->text), rates(view.NextLevelTMP->text))
            << view.CurrentLevelTMP->text << " / " << view.NextLevelTMP->text;
    }
}

// The blood track's hourly rate shows per day: level 2 is 20 a day, level 3 35, priced 90.
TEST_F(ReliquaryTest, PremiumPanelShowsBloodPerDayAndItsPrice) {
    SetBloodLevel(2);
    ReliquaryView& view = Panel(ReliquaryType::Premium);
    RunFrames(1);
    const std::string level = L("ArmoryView/Level");
    const std::string day = L("BoosterView/EveryDay");
    EXPECT_EQ(view.CurrentLevelTMP->text, level + " 2: " + F(20) + " " + day);
    EXPECT_EQ(view.NextLevelTMP->text, level + " 3: " + F(35) + " " + day);
    EXPECT_NE(view.UpgradeTMP->text.find("icon_heart\"> 90<"), std::string::npos)
        << view.UpgradeTMP->text;

    // The Hearts arrive after the panel is built, and the press then spends all 90 for level 3.
    SetHearts(90);
    view.PressedButton();
    RunFrames(1);
    EXPECT_EQ(income->ReliquaryBloodLevel(), 3);
    EXPECT_EQ(Misc(CurrencyType::Hearts), 0);
}

TEST_F(ReliquaryTest, LanternsAndPremiumObjectsFollowThePremiumUnlock) {
    ReliquaryView& view = Panel(ReliquaryType::Campaign);
    RunFrames(1);
    EXPECT_TRUE(view.lantern->activeSelf());
    EXPECT_FALSE(view.premiumLantern->activeSelf());
    EXPECT_FALSE(view.premiumUI[0]->activeSelf());
    // The unlock comes while the panel is already on screen: it must swap its lanterns by the next
    // frame without being rebuilt.
    income->UnlockPremium();
    RunFrames(1);
    EXPECT_FALSE(view.lantern->activeSelf());
    EXPECT_TRUE(view.premiumLantern->activeSelf());
    EXPECT_TRUE(view.premiumUI[0]->activeSelf());
}

// --- the tab dots ---------------------------------------------------------------------------

class ReliquaryBadgeTest : public ReliquaryTest {
  protected:
    // Plain pointers into one tab object in the scene; they are no longer valid once that object
    // is destroyed.
    struct Tab {
        engine::ui::Toggle* toggle;
        SceneObject* dot;
        ReliquaryUpgradesNotificationView* badge;
    };

    // The upgrades tab with its dot; an upgrade is affordable and Hard is open.
    Tab UpgradesTab() {
        SceneObject& o = engine::Scenes::Active()->CreateObject("UpgradesTab");
        // Wired while inactive, as in Panel(), so the badge has its toggle and dot before it first
        // runs.
        o.SetActive(false);
        Tab tab{};
        tab.toggle = &o.AddComponent<engine::ui::Toggle>();
        tab.dot = &o.CreateChild("Dot");
        tab.badge = &o.AddComponent<ReliquaryUpgradesNotificationView>();
        tab.badge->Toggle = tab.toggle;
        tab.badge->Notification = tab.dot;
        o.SetActive(true);
        RunFrames(1);
        return tab;
    }

    void SetUp() override {
        ReliquaryTest::SetUp();
        CampaignManager::Get().SetProgress(0, StageDifficulty::Hard, 0);  // Hard opens
        // The amount pays for one upgrade exactly: the first campaign level costs 20, while the
        // first blood level costs 30. UpgradeCount() is 1 in the tests below for that reason.
        SetHearts(20);  // the first campaign level
    }

    static constexpr const char* kKey = "reliquaryUpgradesTimestamp";
};

TEST_F(ReliquaryBadgeTest, LeavingTheTabHidesTheDotForTheRestOfTheRun) {
    Tab tab = UpgradesTab();
    EXPECT_TRUE(tab.dot->activeSelf());

    // Opening the tab hides the dot but stores nothing yet; the mark is written on leaving.
    tab.toggle->SetIsOn(true);
    RunFrames(1);
    EXPECT_FALSE(tab.dot->activeSelf());  // the tab is open
    EXPECT_FALSE(Preferences::Has(kKey));

    RunFrames(10);
    tab.toggle->SetIsOn(false);
    RunFrames(1);
    EXPECT_FALSE(tab.dot->activeSelf());
    EXPECT_TRUE(tab.badge->IsSeen());
    // The number of upgrades on offer when the tab was left is remembered along with the mark.
    EXPECT_EQ(tab.badge->UpgradeCount(), 1);
    ASSERT_TRUE(Preferences::Has(kKey));
    // The mark is a time on this run's clock, so it can't be later than now. A mark that is later
    // must come from another run, which the next test relies on.
    EXPECT_LE(Preferences::GetFloat(kKey), engine::Time::realSinceStart());

    // The same run, a new tab (the screen was rebuilt): still seen.
    engine::Engine::Destroy(tab.toggle->object());
    // Destroy() is given a frame to take effect, so the old tab is gone before the new one is
    // built.
    RunFrames(1);
    Tab again = UpgradesTab();
    EXPECT_TRUE(again.badge->IsSeen());
    EXPECT_FALSE(again.dot->activeSelf());
}

// A mark from an earlier run is above the new run's clock: it is dropped and the dot shows.
TEST_F(ReliquaryBadgeTest, MarkFromAnEarlierRunIsDropped) {
    // A million seconds is far beyond the clock of a run that has just begun.
    Preferences::SetFloat(kKey, 1e6f);
    Tab tab = UpgradesTab();
    EXPECT_FALSE(tab.badge->IsSeen());
    EXPECT_FALSE(Preferences::Has(kKey));
    EXPECT_TRUE(tab.dot->activeSelf());
}

TEST_F(ReliquaryBadgeTest, ClearBringsTheDotBackWhenMoreBecomesAffordable) {
    Tab tab = UpgradesTab();
    tab.toggle->SetIsOn(true);
    tab.toggle->SetIsOn(false);
    RunFrames(1);
    ASSERT_FALSE(tab.dot->activeSelf());

    // Enough for the first two campaign levels, at 20 and 45 Hearts.
    SetHearts(20 + 45);
    // Guards the premise: the upgrades on offer must really differ from the count remembered on
    // leaving, or Clear() would be tested without a change.
    ASSERT_NE(IncomeBoostController::UpgradesAvailable(), tab.badge->UpgradeCount());
    tab.badge->Clear();
    RunFrames(1);
    EXPECT_TRUE(tab.dot->activeSelf());
    EXPECT_FALSE(Preferences::Has(kKey));
    EXPECT_EQ(tab.badge->UpgradeCount(), 0);
}

TEST_F(ReliquaryBadgeTest, ClosingTheScreenWithTheTabOpenCountsAsSeen) {
    Tab tab = UpgradesTab();
    tab.toggle->SetIsOn(true);
    RunFrames(1);
    // The toggle is never switched off here, so the mark has to be written by the deactivation
    // itself; no frame runs before the checks.
    tab.toggle->object().SetActive(false);
    EXPECT_TRUE(tab.badge->IsSeen());
    EXPECT_TRUE(Preferences::Has(kKey));
}

struct UpgradeDotCase {
    const char* name;
    int hearts;
    bool hardOpen;
    // Expected both as the badge's decision and as the state of the dot object.
    bool dot;
};
void PrintTo(const UpgradeDotCase& c, std::ostream* os) { *os << c.name; }

class ReliquaryUpgradeDot : public ReliquaryBadgeTest,
                            public ::testing::WithParamInterface<UpgradeDotCase> {};

TEST_P(ReliquaryUpgradeDot, ShowsOnlyWithAnAffordableUpgradeAndHardOpen) {
    const UpgradeDotCase& c = GetParam();
    // Hearts and progress replace the values from SetUp() and must be in place before the tab is
    // built, whose first frame sets the dot.
    SetHearts(c.hearts);
    CampaignManager::Get().SetProgress(
        0, c.hardOpen ? StageDifficulty::Hard : StageDifficulty::Normal, 0);
    Tab tab = UpgradesTab();
    EXPECT_EQ(tab.badge->ShouldNotify(), c.dot);
    EXPECT_EQ(tab.dot->activeSelf(), c.dot);
}

// The second and third rows each take away one of the two conditions, so neither is enough alone.
INSTANTIATE_TEST_SUITE_P(Reliquary, ReliquaryUpgradeDot,
                         ::testing::Values(UpgradeDotCase{"Affordable", 20, true, true},
                                           UpgradeDotCase{"TooFewHearts", 19, true, false},
                                           UpgradeDotCase{"HardClosed", 20, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ReliquaryBadgeTest, BoosterDotFollowsTheBoostCharge) {
    SceneObject& o = engine::Scenes::Active()->CreateObject("BoosterTab");
    o.SetActive(false);
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    SceneObject& dot = o.CreateChild("Dot");
    auto& badge = o.AddComponent<ReliquaryBoosterNotificationView>();
    badge.Toggle = &toggle;
    badge.Notification = &dot;
    o.SetActive(true);
    RunFrames(1);
    // Compared with the boost's own state rather than a fixed value, so the test holds whether or
    // not the boost is ready at the start.
    EXPECT_EQ(dot.activeSelf(), IncomeBoostController::Interactable());
    EXPECT_FALSE(badge.IsSeen());

    // Opened and left without a frame between, which must still count as seen.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    RunFrames(1);
    EXPECT_FALSE(dot.activeSelf());
    // The booster tab keeps its mark under its own key, so seeing one tab does not hide the
    // other's dot.
    EXPECT_TRUE(Preferences::Has("reliquaryBoosterTimestamp"));
}

TEST_F(ReliquaryTest, UpgradesToggleTakesItsCaption) {
    SceneObject& o = engine::Scenes::Active()->CreateObject("Toggle");
    o.SetActive(false);
    auto& toggle = o.AddComponent<engine::ui::Toggle>();
    // A child without a label placed ahead of the caption: the view must pass over it to find the
    // text.
    o.CreateChild("Background");
    o.CreateChild("Caption").AddComponent<engine::ui::Label>().text = "Upgrades";
    auto& view = o.AddComponent<ReliquaryUpgradesToggle>();
    o.SetActive(true);
    // Both are checked with no frame run, so the view has to find its toggle and caption during
    // activation.
    EXPECT_EQ(view.toggle.get(), &toggle);
    EXPECT_EQ(view.toggleString, "Upgrades");
}

}  // namespace
}  // namespace dusk::test
