/*
 * Builds the kingdom selection UI in code and answers a console command that sets campaign
 * progress. Build registers one selector prefab per difficulty, creates the selection screen as a
 * hidden canvas, then adds the picker, title wiring and opening button to the given page. The
 * prefabs must be registered first, because the picker instantiates them straight away. The
 * helpers only lay out objects and hand components their references and indices; showing the
 * campaign's state is left to those components. Kingdoms and difficulties are handled as
 * zero-based ints, and a difficulty int is cast to the enum.
 */
#include "scenes/KingdomSelectionScreen.h"

#include <fmt/format.h>

#include <array>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <exception>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/CampaignDifficultySelector.h"
#include "campaign/kingdoms/CampaignDifficultyView.h"
#include "campaign/kingdoms/KingdomButton.h"
#include "campaign/kingdoms/KingdomSelectionButton.h"
#include "campaign/kingdoms/KingdomSelectionDifficultyView.h"
#include "campaign/kingdoms/KingdomSelectionTitleLabel.h"
#include "campaign/kingdoms/KingdomSelectionToggle.h"
#include "campaign/kingdoms/KingdomSelectionView.h"
#include "core/config/KingdomsConfiguration.h"
#include "core/types/StageDifficulty.h"
#include "engine/Behaviour.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Sets the number of sprites, pages and dots alike, so these stay in step.
constexpr int kKingdoms = 2;
// Loops run from 0 to 4 and cast each number to StageDifficulty, so the enum's values have to
// cover that range without gaps.
constexpr int kDifficulties = 5;
constexpr Color kScreen = Color::FromBytes(20, 14, 30);
constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kBadge = Color::FromBytes(220, 60, 60);
constexpr Vec2 kSelectorSize{150, 40};
// Indexed by kingdom. Raising kKingdoms without adding a name here still compiles and leaves a
// null pointer in the last slot.
const std::array<const char*, kKingdoms> kKingdomSprites{"KingdomBackground0",
                                                         "KingdomBackground1"};

// Gives the enumerator's own name, which is also the spelling the console command accepts. A
// number without an enumerator yields "?".
const char* DifficultyName(int d) {
    return boost::describe::enum_to_string(static_cast<StageDifficulty>(d), "?");
}

// Points a title label at the current kingdom after every population (a kingdom switch, a
// difficulty change, a remote refresh) and when shown.
class CurrentKingdomTitle : public engine::Behaviour {
  public:
    // Set by Build only after the component is added, so it can still be empty when OnEnable first
    // runs.
    engine::Ref<KingdomSelectionTitleLabel> label;

    // Does nothing while the label is unset or no campaign manager exists; a later call from
    // OnStart, OnEnable or the event then fills the title in.
    void Refresh() {
        KingdomSelectionTitleLabel* l = label.get();
        const CampaignManager* m = CampaignManager::Instance();
        if (!l || !m) return;
        l->Index = m->CurrentKingdom();
        l->Show();
    }
    // Changes that happen while the title is hidden are missed, as it is unsubscribed then, so it
    // also refreshes at once here.
    void OnEnable() override {
        CampaignManager::KingdomChanged.Add(this, &CurrentKingdomTitle::Refresh);
        Refresh();
    }
    // Wired after it was added to a shown page.
    void OnStart() override { Refresh(); }
    // Has to name the same object and method as the Add in OnEnable, so that each showing leaves
    // just one subscription.
    void OnDisable() override {
        CampaignManager::KingdomChanged.Remove(this, &CurrentKingdomTitle::Refresh);
    }
};

// Callers keep the address of the result in their labels, so it must refer to the loaded resource
// and not to a local copy.
const KingdomsConfiguration& Titles() {
    return engine::Resources::Load<KingdomsConfiguration>("Campaign/KingdomsConfiguration");
}

// Anchored to the parent's top right corner, so a negative position moves it inwards. It starts
// hidden, and the component that receives it decides when it shows.
SceneObject& Badge(SceneObject& parent, Vec2 position) {
    SceneObject& badge = LayoutHelpers::Child(parent, "Badge", {1, 1}, position, {18, 18});
    LayoutHelpers::AddImage(badge, "", kBadge);
    badge.SetActive(false);
    return badge;
}

// One selector of the picker: a banner with its difficulty's name, a frame and a badge.
void BuildSelector(SceneObject& root, int d) {
    engine::ui::RectOf(root).sizeDelta = kSelectorSize;
    root.name = DifficultyName(d);
    auto& selector = root.AddComponent<CampaignDifficultySelector>();
    selector.difficulty = static_cast<StageDifficulty>(d);
    // Coloured sprites: the tint greys them out when the difficulty cannot be chosen.
    selector.frame = &LayoutHelpers::AddImage(root, "ButtonPurple", Color::White(), true);
    // Lets the sprite stretch to the full 150 by 40 instead of keeping its own proportions.
    selector.frame->preserveAspect = false;
    SceneObject& banner = LayoutHelpers::Child(root, "Banner", {0.5f, 0.5f}, {0, 0}, {140, 32});
    selector.banner = &LayoutHelpers::AddImage(banner, "ButtonBlue", Color::White());
    selector.banner->preserveAspect = false;
    selector.title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(root, "Title", {0.5f, 0.5f}, {0, 0}, kSelectorSize), DifficultyName(d),
        20);
    selector.notifier = &Badge(root, {-6, -6});
    root.AddComponent<engine::ui::Button>();
}

void BuildPicker(SceneObject& page) {
    // Between the remove-ads and quests buttons; the list opens downwards over the map.
    SceneObject& picker = LayoutHelpers::Child(page, "Difficulty", {0.5f, 1}, {0, -92}, {150, 10});
    // Kept inactive during assembly, so that the view is first enabled by SetActive(true) at the
    // end, when its group, spacer and selectors are all in place.
    picker.SetActive(false);
    // With the pivot on the top edge, that edge stays put and the extra height goes downwards.
    engine::ui::RectOf(picker).pivot = {0.5f, 1};
    auto& column = picker.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childAlignment = engine::ui::ChildAlignment::Top;
    // Children keep the sizes they were built with. Five selectors of 40, the spacer of 6 and five
    // gaps of 4 make 226, far more than the picker's own height of 10.
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& view = picker.AddComponent<CampaignDifficultyView>();
    view.group = &picker.AddComponent<engine::ui::CanvasGroup>();
    // Only the common prefix; the difficulty's number has to be appended to get a registered
    // prefab name.
    view.selectorPrefab = KingdomSelectionScreen::kSelectorPrefab;
    SceneObject& spacer = LayoutHelpers::Child(picker, "Spacer", {0.5f, 1}, {0, 0}, {150, 6});
    // A rule between the current difficulty and the list, where a greyed copy keeps its place.
    SceneObject& rule = LayoutHelpers::Child(spacer, "Rule", {0.5f, 0.5f}, {0, 0}, {130, 2});
    LayoutHelpers::AddImage(rule, "", Color::FromBytes(150, 130, 180));
    view.spacer = &spacer;
    // Asks for names such as "campaign/ui/DifficultySelector3", which Build has registered by now.
    // Selectors are stored in difficulty order, so the index in the list equals the difficulty.
    for (int d = 0; d < kDifficulties; ++d) {
        SceneObject& o = engine::Prefabs::Instantiate(
            std::string(KingdomSelectionScreen::kSelectorPrefab) + std::to_string(d), &picker);
        view.selectors.emplace_back(o.GetComponent<CampaignDifficultySelector>());
    }
    picker.SetActive(true);
}

// One difficulty row of a kingdom page: its name, and the lock, the next stage or the tick.
void BuildDifficultyRow(SceneObject& page, int d) {
    // Rows are 56 apart and 48 high, leaving a gap of 8: difficulty 0 sits at -20 and difficulty 4
    // at -244.
    SceneObject& row = LayoutHelpers::Child(page, DifficultyName(d), {0.5f, 0.5f},
                                            {0, -20.f - 56.f * d}, {400, 48});
    auto& view = row.AddComponent<KingdomSelectionDifficultyView>();
    view.Difficulty = static_cast<StageDifficulty>(d);
    view.Frame = &LayoutHelpers::AddImage(row, "ButtonPurple", Color::White());
    view.Frame->preserveAspect = false;
    view.Title = &DialogLayout::AddLabel(
        LayoutHelpers::Child(row, "Title", {0, 0.5f}, {110, 0}, {200, 40}), DifficultyName(d), 22);
    SceneObject& icon = LayoutHelpers::Child(row, "Icon", {0, 0.5f}, {24, 0}, {32, 32});
    view.Icon = &LayoutHelpers::AddImage(icon, "EliteSkeleton", Color::White());
    // Shares its place with the tick below, so the two must not be shown together.
    SceneObject& locked = LayoutHelpers::Child(row, "Locked", {1, 0.5f}, {-40, 0}, {30, 30});
    LayoutHelpers::AddImage(locked, "Lock", Color::White());
    SceneObject& unlocked = LayoutHelpers::Child(row, "Unlocked", {1, 0.5f}, {-60, 0}, {110, 40});
    view.Stage = &DialogLayout::AddLabel(
        LayoutHelpers::Child(unlocked, "Stage", {0.5f, 0.5f}, {20, 0}, {60, 40}), "", 22);
    DialogLayout::AddLabel(
        LayoutHelpers::Child(unlocked, "Caption", {0.5f, 0.5f}, {-25, 0}, {70, 40}), "Stage", 18);
    SceneObject& completed = LayoutHelpers::Child(row, "Completed", {1, 0.5f}, {-40, 0}, {30, 30});
    LayoutHelpers::AddImage(completed, "Check", Color::White());
    view.Locked = &locked;
    view.Unlocked = &unlocked;
    view.Completed = &completed;
    // All three start hidden, so a row shows no state until its view picks one.
    for (SceneObject* o : {&locked, &unlocked, &completed}) o->SetActive(false);
}

// The index k counts from 0 but the object's name from 1, so kingdom 0 becomes "Kingdom1". The
// size equals the viewport's, so one page fills it.
SceneObject& BuildKingdomPage(SceneObject& content, int k) {
    SceneObject& page = content.CreateChild(fmt::format("Kingdom{}", k + 1));
    engine::ui::RectOf(page).sizeDelta = {540, 700};
    SceneObject& picture = LayoutHelpers::Child(page, "Picture", {0.5f, 1}, {0, -130}, {300, 160});
    LayoutHelpers::AddImage(picture, kKingdomSprites[static_cast<size_t>(k)], Color::White());
    SceneObject& title = LayoutHelpers::Child(page, "Title", {0.5f, 1}, {0, -240}, {460, 50});
    DialogLayout::AddLabel(title, "", 30);
    auto& label = title.AddComponent<KingdomSelectionTitleLabel>();
    // Stays fixed to this page's kingdom, unlike the home page's title, whose index
    // CurrentKingdomTitle moves.
    label.Index = k;
    label.KingdomsConfiguration = &Titles();
    for (int d = 0; d < kDifficulties; ++d) BuildDifficultyRow(page, d);
    return page;
}

void BuildScreen(engine::Scene& scene, SceneObject& screen) {
    (void)scene;
    engine::ui::RectOf(screen).Stretch();
    screen.AddComponent<engine::ui::Image>().color = kScreen;
    auto& view = screen.AddComponent<KingdomSelectionView>();
    DialogLayout::AddLabel(LayoutHelpers::Child(screen, "Heading", {0.5f, 1}, {0, -50}, {400, 50}),
                           "Kingdoms", 32);

    SceneObject& viewport =
        LayoutHelpers::Child(screen, "Pages", {0.5f, 0.5f}, {0, 20}, {540, 700});
    viewport.AddComponent<engine::ui::Image>().color = Color::Clear();
    // Clips the neighbouring pages, which lie outside the viewport while one page is in view.
    viewport.AddComponent<engine::ui::RectMask>();
    auto& swiper = viewport.AddComponent<engine::ui::PageSwiper>();
    SceneObject& content = viewport.CreateChild("Content");
    swiper.content = &engine::ui::RectOf(content);
    // Pages are created in kingdom order, so a page's position in the swiper matches the Index
    // given to its dot below.
    for (int k = 0; k < kKingdoms; ++k) BuildKingdomPage(content, k);
    view._horizontalScrollSnap = &swiper;

    // The page toggles, one dot a kingdom.
    SceneObject& dots = LayoutHelpers::Child(screen, "Toggles", {0.5f, 0}, {0, 200}, {120, 40});
    auto& group = dots.AddComponent<engine::ui::ToggleGroup>();
    for (int k = 0; k < kKingdoms; ++k) {
        // Places the dots at -30 and 30, centred for two kingdoms; a third would land at 90 and
        // need a new offset.
        SceneObject& dot = LayoutHelpers::Child(dots, fmt::format("Kingdom{}", k + 1), {0.5f, 0.5f},
                                                {-30.f + 60.f * k, 0}, {36, 36});
        LayoutHelpers::AddImage(dot, "", kPanel, true);
        SceneObject& mark = LayoutHelpers::Child(dot, "On", {0.5f, 0.5f}, {0, 0}, {20, 20});
        auto& toggle = dot.AddComponent<engine::ui::Toggle>();
        toggle.graphic = &LayoutHelpers::AddImage(mark, "", Color::White());
        toggle.SetGroup(&group);
        // Marks the first dot as on without raising a change event while the screen is still being
        // built.
        toggle.SetIsOnWithoutNotify(k == 0);
        dot.AddComponent<KingdomSelectionToggle>().Index = k;
    }

    SceneObject& select = LayoutHelpers::Child(screen, "Select", {0.5f, 0}, {0, 120}, {220, 70});
    auto& image = LayoutHelpers::AddImage(select, "ButtonGreen", Color::White(), true);
    image.preserveAspect = false;
    DialogLayout::AddLabel(LayoutHelpers::Child(select, "Caption", {0.5f, 0.5f}, {0, 0}, {220, 70}),
                           "Select", 26);
    select.AddComponent<engine::ui::Button>();
    auto& button = select.AddComponent<KingdomSelectionButton>();
    // The same sprite the image was created with, so the button starts out in its normal look.
    button.Normal = "ButtonGreen";
    button.Locked = "ButtonRed";
    button.Notification = &Badge(select, {-8, -8});

    SceneObject& back = LayoutHelpers::Child(screen, "Back", {0, 1}, {60, -50}, {100, 50});
    LayoutHelpers::AddImage(back, "", kPanel, true);
    DialogLayout::AddLabel(LayoutHelpers::Child(back, "Caption", {0.5f, 0.5f}, {0, 0}, {100, 50}),
                           "Back", 22);
    // Back only hides the screen, so its objects are kept for the next opening. The reference is
    // tested at click time because the handler may outlive the screen.
    back.AddComponent<engine::ui::Button>().onClick.AddLambda(
        [s = engine::Ref<SceneObject>(&screen)] {
            if (s) s->SetActive(false);
        });
}

}  // namespace

// Independent of Build: the command works on the campaign manager and needs no screen.
void KingdomSelectionScreen::Register() {
    engine::DebugConsole::Register(
        "campaign", "campaign progress KINGDOM DIFFICULTY STAGE: set the campaign's progress",
        Command);
}

// Expects a page without a picker or kingdom button yet, as each call adds new ones. Each prefab's
// builder captures its own d by value, since it runs long after the loop step that made it.
void KingdomSelectionScreen::Build(engine::Scene& scene, SceneObject& page) {
    // With the screen, as the picker's placeholder is built anew from them.
    for (int d = 0; d < kDifficulties; ++d)
        engine::Prefabs::Register(std::string(kSelectorPrefab) + std::to_string(d),
                                  [d](SceneObject& root) { BuildSelector(root, d); });
    SceneObject& screen =
        LayoutHelpers::AddCanvas(scene.CreateObject("KingdomSelection"), kSortingOrder);
    // Hidden before its contents are added, so that they are first enabled when the kingdom button
    // opens the screen.
    screen.SetActive(false);
    BuildScreen(scene, screen);

    BuildPicker(page);
    // A page without a "Kingdom" child is accepted and simply gets no title.
    if (SceneObject* title = page.Find("Kingdom")) {
        auto& label = title->AddComponent<KingdomSelectionTitleLabel>();
        label.KingdomsConfiguration = &Titles();
        // The label is assigned after the component may already have been enabled, which is why
        // CurrentKingdomTitle refreshes again in OnStart.
        title->AddComponent<CurrentKingdomTitle>().label = &label;
    }
    SceneObject& kingdom =
        LayoutHelpers::Child(page, "KingdomButton", {0.5f, 1}, {-215, -44}, {56, 56});
    LayoutHelpers::AddImage(kingdom, kKingdomSprites[0], Color::White(), true);
    // The whole list is handed over in kingdom order; the image above merely starts with the first
    // kingdom's sprite.
    kingdom.AddComponent<KingdomButton>().Sprites = {kKingdomSprites.begin(),
                                                     kKingdomSprites.end()};
    kingdom.AddComponent<engine::ui::Button>().onClick.AddLambda(
        [s = engine::Ref<SceneObject>(&screen)] {
            if (s) s->SetActive(true);
        });
}

// The arguments exclude the word "campaign", so a valid call has four: "progress", kingdom,
// difficulty and stage. Each outcome, failure included, comes back as text for the console.
std::string KingdomSelectionScreen::Command(const std::vector<std::string>& args) {
    constexpr const char* kUsage = "usage: campaign progress <kingdom> <difficulty> <stage>";
    if (args.size() != 4 || args[0] != "progress") return kUsage;
    StageDifficulty difficulty{};
    // Needs the enumerator's exact name, upper and lower case included; anything else returns the
    // usage line.
    if (!boost::describe::enum_from_string(args[2].c_str(), difficulty)) return kUsage;
    try {
        // std::stoi throws on text that is no number or is too large for an int. Both numbers are
        // parsed before the manager is touched, so such input leaves the progress unchanged.
        const int kingdom = std::stoi(args[1]);
        const int stage = std::stoi(args[3]);
        CampaignManager& m = CampaignManager::Get();
        // The kingdom number is passed on as typed, without a shift from the one-based page names.
        m.SetProgress(kingdom, difficulty, stage);
        return fmt::format("campaign: kingdom {} at {} stage {}", kingdom, args[2], stage);
    } catch (const std::exception& e) {
        // Also reports standard exceptions thrown by the campaign manager, so they do not escape
        // into the console.
        return fmt::format("campaign: {}", e.what());
    }
}

}  // namespace dusk
