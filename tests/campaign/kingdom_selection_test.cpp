// The difficulty picker (collapsed and expanded, the placeholder, hidden before Hard), the
// campaign badge, and the kingdom selection screen's pages, difficulty rows and select button,
// over the game's campaign asset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/kingdoms/CampaignDifficultyView.h"
#include "campaign/kingdoms/CampaignNotificationView.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/KingdomButton.h"
#include "campaign/kingdoms/KingdomSelectionButton.h"
#include "campaign/kingdoms/KingdomSelectionDifficultyView.h"
#include "campaign/kingdoms/KingdomSelectionTitleLabel.h"
#include "campaign/kingdoms/KingdomSelectionView.h"
#include "core/config/KingdomsConfiguration.h"
#include "core/save/DataManager.h"
#include "engine/Prefabs.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RectTransform.h"
#include "platform/localization/Localization.h"
#include "tests/campaign/CampaignFixture.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk::test {
namespace {

using D = StageDifficulty;
// Builds the pieces of the kingdom and difficulty screens by hand and drives them through the
// campaign manager. Most views are wired while their object is inactive and then switched on, so
// that they start up with their fields set. Progress() changes the campaign and finishes the stage
// work held in the pool, so a test sees the outcome without waiting. The checks then read what the
// player would see: the children shown, sprites, texts and active flags. The manager, the stage
// pool and the language are shared beyond one test, so they are loaded or restored around it.
constexpr engine::Color kGrey{0.4f, 0.4f, 0.4f, 1};

class KingdomSelectionTest : public SaveStoreTest {
  protected:
    // The pool goes in before the load so that it holds stage work the load starts, and FinishAll
    // then completes it.
    void SetUp() override {
        SaveStoreTest::SetUp();
        StageTaskPool::Set(&pool);
        m = CampaignManager::Instance();
        ASSERT_NE(m, nullptr);
        Store().Load();
        pool.FinishAll();
        LoadEmptyScene();
    }
    // The pool is a member of the fixture, so the global pointer to it has to be cleared before
    // the fixture goes.
    void TearDown() override {
        StageTaskPool::Set(nullptr);
        SaveStoreTest::TearDown();
    }
    // Stages count from 0: stage 7 of Hard is the one shown as 8, and the difficulties below it
    // count as cleared.
    void Progress(int kingdom, D difficulty, int stage) {
        m->SetProgress(kingdom, difficulty, stage);
        pool.FinishAll();
    }
    engine::SceneObject& Object(const std::string& name) {
        return engine::Scenes::Active()->CreateObject(name);
    }
    HeldStagePool pool;
    CampaignManager* m = nullptr;
};

// --- difficulty picker

class DifficultyPickerTest : public KingdomSelectionTest {
  protected:
    void SetUp() override {
        KingdomSelectionTest::SetUp();
        // The five prefabs differ only in their difficulty, and the number at the end of the name
        // is its value. The view's selectorPrefab below holds the common part of these names.
        for (int d = 0; d < 5; ++d)
            engine::Prefabs::Register("test/Selector" + std::to_string(d), [d](auto& root) {
                // The type of root is deduced, so the word template is needed for the compiler to
                // read the angle brackets as arguments.
                auto& s = root.template AddComponent<CampaignDifficultySelector>();
                s.difficulty = static_cast<D>(d);
                s.inActiveColor = kGrey;
                s.banner = &root.template AddComponent<engine::ui::Image>();
                s.notifier = &root.CreateChild("Badge");
                root.template AddComponent<engine::ui::Button>();
            });
        engine::SceneObject& o = Object("Picker");
        o.SetActive(false);
        view = &o.AddComponent<CampaignDifficultyView>();
        view->group = &o.AddComponent<engine::ui::CanvasGroup>();
        view->selectorPrefab = "test/Selector";
        view->spacer = &o.CreateChild("Spacer");
        for (int d = 0; d < 5; ++d)
            view->selectors.emplace_back(
                engine::Prefabs::Instantiate("test/Selector" + std::to_string(d), &o)
                    .GetComponent<CampaignDifficultySelector>());
        o.SetActive(true);
        RunFrames(2);
    }
    CampaignDifficultySelector& Selector(D d) {
        // Works because the selectors were added in the order of their difficulty values.
        return *view->selectors[static_cast<size_t>(d)].get();
    }
    // Writes the picker's children as text, in child order: the difficulty's number, p for a
    // placeholder, a minus when it can't be pressed. Hidden selectors are left out, so "3p-" is
    // Hell's placeholder, shown but dead to clicks.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (engine::SceneObject* child : view->object().children()) {
            auto* s = child->GetComponent<CampaignDifficultySelector>();
            // The spacer has no selector and is listed before the active check, so its place is
            // reported even when it is off.
            if (!s) {
                out.push_back("spacer");
                continue;
            }
            if (!child->activeSelf()) continue;
            out.push_back(std::to_string(static_cast<int>(s->difficulty)) +
                          (s->PlaceHolder ? "p" : "") + (s->_btn->interactable ? "" : "-"));
        }
        return out;
    }
    CampaignDifficultyView* view = nullptr;
};

TEST_F(DifficultyPickerTest, StaysHiddenUntilHardOpensInTheCurrentKingdom) {
    EXPECT_EQ(view->group->alpha, 0);
    EXPECT_FALSE(view->group->interactable);
    // No frame is run after this, so the view has to react to the change itself, not in a later
    // update.
    Progress(0, D::Hard, 0);
    EXPECT_EQ(view->group->alpha, 1);
    EXPECT_TRUE(view->group->interactable);
}

TEST_F(DifficultyPickerTest, ExpandsOnTheCurrentAndPicksAnOpenDifficulty) {
    Progress(0, D::Hell, 2);  // Normal to Nightmare cleared, Hell open, Impossible locked
    RunFrames(1);
    // Collapsed: the current difficulty alone, on top of the spacer and its placeholder.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "spacer"}));
    Selector(D::Hell).OnClick();
    EXPECT_TRUE(CampaignDifficultySelector::Selecting());
    // Hell stays on top while its placeholder keeps its slot between 2 and 4. Impossible is shown
    // but not pressable.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3", "spacer", "0", "1", "2", "3p-", "4-"}));
    EXPECT_EQ(Selector(D::Impossible).banner->color, kGrey) << "locked ones are greyed";
    Selector(D::Impossible).OnClick();  // not pressable: nothing
    EXPECT_TRUE(CampaignDifficultySelector::Selecting());

    Selector(D::Hard).OnClick();
    pool.FinishAll();
    RunFrames(1);
    EXPECT_EQ(m->CurrentDifficulty(), D::Hard);
    EXPECT_FALSE(CampaignDifficultySelector::Selecting());
    EXPECT_EQ(Shown(), (std::vector<std::string>{"1", "spacer"}));
    EXPECT_TRUE(view->placeholder && view->placeholder->difficulty == D::Hard);

    Selector(D::Hard).OnClick();
    Selector(D::Hard).OnClick();  // the current one again collapses without a change
    EXPECT_EQ(m->CurrentDifficulty(), D::Hard);
    EXPECT_FALSE(CampaignDifficultySelector::Selecting());
}

TEST_F(DifficultyPickerTest, APlaceholderNeverLightsItsBadge) {
    Progress(0, D::Hell, 0);
    RunFrames(1);
    Selector(D::Hell).OnClick();
    ASSERT_TRUE(view->placeholder);
    EXPECT_FALSE(view->placeholder->notifier->activeSelf());
}

// --- campaign badge

TEST_F(KingdomSelectionTest, TheCampaignBadgeShowsClaimableChests) {
    engine::SceneObject& o = Object("Tab");
    o.SetActive(false);
    // The view is never given this child, so it has to find it, and the child is made first.
    engine::SceneObject& dot = o.CreateChild("Dot");
    o.AddComponent<CampaignNotificationView>();
    o.SetActive(true);
    EXPECT_FALSE(dot.activeSelf()) << "a new player has no chest to claim";
    Progress(0, D::Normal, 3);
    EXPECT_EQ(dot.activeSelf(), CampaignManager::UnlockedChestCount() > 0);
    // The line above would also pass with no chest and no dot, so this one asks for the dot
    // itself.
    EXPECT_TRUE(dot.activeSelf());
    o.SetActive(false);
    // The dot's own flag is read, so switching the tab off has to clear it and not just hide its
    // parent.
    EXPECT_FALSE(dot.activeSelf());
}

// --- kingdom selection screen

class SelectionScreenTest : public KingdomSelectionTest {
  protected:
    // Progress that should count at opening has to be set before this call, because the page is
    // picked when the screen is switched on.
    void Open() {
        engine::SceneObject& o = Object("KingdomSelection");
        o.SetActive(false);
        screen = &o;
        view = &o.AddComponent<KingdomSelectionView>();
        engine::SceneObject& pages = o.CreateChild("Pages");
        engine::ui::RectOf(pages).sizeDelta = {540, 700};
        swiper = &pages.AddComponent<engine::ui::PageSwiper>();
        engine::SceneObject& content = pages.CreateChild("Content");
        swiper->content = &engine::ui::RectOf(content);
        for (int k = 0; k < 2; ++k) content.CreateChild("Page" + std::to_string(k));
        // The order here is the order of States(), so its entries stand for Normal, Hard and
        // Impossible.
        for (D d : {D::Normal, D::Hard, D::Impossible}) {
            engine::SceneObject& row = o.CreateChild("Row");
            auto& r = row.AddComponent<KingdomSelectionDifficultyView>();
            r.Difficulty = d;
            r.Locked = &row.CreateChild("Locked");
            r.Unlocked = &row.CreateChild("Unlocked");
            r.Completed = &row.CreateChild("Completed");
            r.Stage = &row.CreateChild("Stage").AddComponent<engine::ui::Label>();
            rows.push_back(&r);
        }
        engine::SceneObject& select = o.CreateChild("Select");
        // The button's targetGraphic is later read as an Image, so the image is added before the
        // button.
        select.AddComponent<engine::ui::Image>();
        select.AddComponent<engine::ui::Button>();
        button = &select.AddComponent<KingdomSelectionButton>();
        button->Normal = "Open";
        button->Locked = "Shut";
        o.SetActive(true);
        RunFrames(2);
    }
    std::vector<std::string> States() {
        std::vector<std::string> out;
        for (KingdomSelectionDifficultyView* r : rows) {
            // The first active marker wins, and the stage number is read only for an unlocked row.
            // A dash means that no marker is on.
            std::string s = r->Locked->activeSelf()      ? "locked"
                            : r->Unlocked->activeSelf()  ? "stage " + r->Stage->text
                            : r->Completed->activeSelf() ? "completed"
                                                         : "-";
            out.push_back(s);
        }
        return out;
    }
    engine::SceneObject* screen = nullptr;
    KingdomSelectionView* view = nullptr;
    engine::ui::PageSwiper* swiper = nullptr;
    std::vector<KingdomSelectionDifficultyView*> rows;
    KingdomSelectionButton* button = nullptr;
};

TEST_F(SelectionScreenTest, OpensOnTheCurrentKingdomsPage) {
    // Opening Hard in the first kingdom unlocks the second, which is then chosen.
    Progress(0, D::Hard, 0);
    m->CurrentKingdom(1);
    pool.FinishAll();
    Open();
    EXPECT_EQ(view->Index, 1);
    EXPECT_EQ(swiper->currentPage(), 1);
}

TEST_F(SelectionScreenTest, ShowsEachDifficultysStateForTheShownKingdom) {
    Progress(0, D::Hard, 7);  // Normal all cleared, Hard at stage 8
    Open();
    EXPECT_EQ(States(), (std::vector<std::string>{"completed", "stage 8", "locked"}));
    EXPECT_EQ(rows[1]->Stage->text, "8");
    // The rows follow the page shown, not the current kingdom, which is still the first.
    view->ShowPage(1);
    RunFrames(1);
    EXPECT_EQ(States(), (std::vector<std::string>{"stage 1", "locked", "locked"}));
}

TEST_F(SelectionScreenTest, TheSecondKingdomStaysLockedUntilTheFirstOpensHard) {
    Open();
    view->ShowPage(1);
    RunFrames(1);
    EXPECT_TRUE(button->_locked);
    EXPECT_EQ(static_cast<engine::ui::Image*>(button->_button->targetGraphic.get())->sprite(),
              "Shut");
    button->PressedButton();  // asks, changes nothing
    EXPECT_EQ(m->CurrentKingdom(), 0);
    EXPECT_TRUE(screen->activeSelf());

    Progress(0, D::Hard, 0);
    // The screen is closed and opened again to take in the new progress. It opens on the current
    // kingdom, still the first, hence the second ShowPage.
    screen->SetActive(false);
    screen->SetActive(true);
    RunFrames(2);
    view->ShowPage(1);
    RunFrames(1);
    EXPECT_FALSE(button->_locked);
    button->PressedButton();
    pool.FinishAll();
    EXPECT_EQ(m->CurrentKingdom(), 1);
    EXPECT_FALSE(screen->activeSelf()) << "selecting closes the screen";
}

struct TitleCase {
    const char* name;
    int index;
    const char* shown;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class KingdomTitle : public KingdomSelectionTest,
                     public ::testing::WithParamInterface<TitleCase> {};

TEST_P(KingdomTitle, ShowsTheKingdomsTitleOrNone) {
    KingdomsConfiguration titles;
    titles.useRemote = false;
    titles.data.title = {"Vale", "Reach"};
    engine::SceneObject& o = Object("Title");
    o.SetActive(false);
    auto& label = o.AddComponent<KingdomSelectionTitleLabel>();
    label._tmp = &o.AddComponent<engine::ui::Label>();
    // Starts with text in it so that the empty result for an index past the titles proves the
    // label was cleared.
    label._tmp->text = "old";
    label.KingdomsConfiguration = &titles;
    label.Index = GetParam().index;
    o.SetActive(true);
    EXPECT_EQ(label._tmp->text, GetParam().shown);
    // The label points at titles, a local, so it is switched off before that goes out of scope.
    o.SetActive(false);
}

INSTANTIATE_TEST_SUITE_P(Titles, KingdomTitle,
                         ::testing::Values(TitleCase{"First", 0, "Vale"},
                                           TitleCase{"Second", 1, "Reach"},
                                           TitleCase{"PastTheTitles", 2, ""}),
                         [](const auto& p) { return std::string(p.param.name); });

// A shipped title reads in the player's language and follows a change of it; a title the
// remote configuration renamed has no translation and shows as it is.
TEST_F(KingdomSelectionTest, TheTitleReadsInThePlayersLanguage) {
    KingdomsConfiguration titles;
    titles.useRemote = false;
    titles.data.title = {"The Hollow Vale", "A Renamed Reach"};
    engine::SceneObject& o = Object("Title");
    o.SetActive(false);
    auto& label = o.AddComponent<KingdomSelectionTitleLabel>();
    label._tmp = &o.AddComponent<engine::ui::Label>();
    label.KingdomsConfiguration = &titles;
    o.SetActive(true);
    EXPECT_EQ(label._tmp->text, "The Hollow Vale");
    // Nothing calls Show() here, so the label must follow the language change itself.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(label._tmp->text, "Das Hohle Tal");
    // The index is set from outside, so Show() is called to bring up the second title.
    label.Index = 1;
    label.Show();
    EXPECT_EQ(label._tmp->text, "A Renamed Reach");
    // The language is shared by the whole process, so it goes back to English for the tests that
    // follow.
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("English"));
    o.SetActive(false);
}

TEST_F(KingdomSelectionTest, TheKingdomButtonShowsTheCurrentKingdomsPicture) {
    engine::SceneObject& o = Object("Kingdom");
    auto& image = o.AddComponent<engine::ui::Image>();
    auto& button = o.AddComponent<KingdomButton>();
    // One picture for two kingdoms, so that kingdom 1 lies past the end of the list.
    button.Sprites = {"K1"};
    RunFrames(1);
    EXPECT_EQ(image.sprite(), "K1");
    Progress(0, D::Hard, 0);
    m->CurrentKingdom(1);
    pool.FinishAll();
    RunFrames(1);
    EXPECT_EQ(image.sprite(), "") << "a kingdom past the pictures shows none";
}

}  // namespace
}  // namespace dusk::test
