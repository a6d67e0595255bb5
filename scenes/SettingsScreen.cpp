/*
 * Assembles the settings popup in code, along with the popups it leads to: the language list, the
 * debug page and the test panel. Small helpers make a child object, hang an image, button or term
 * on it and hand back the component. The builders store those components in fields of SettingsView
 * or DebugView, and button lambdas call back into the same views. Build makes the settings window
 * first, because the later popups need it or must draw over it, and ends with the gear that
 * activates it. Popups that reach each other hold a Ref and test it before use.
 */
#include "scenes/SettingsScreen.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/components/ClearAnim.h"
#include "core/text/Label_i2L.h"
#include "core/text/LanguageChange.h"
#include "core/types/CurrencyType.h"
#include "core/types/GeneratorType.h"
#include "economy/views/BuyGeneratorDebugButton.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryManager.h"
#include "inventory/views/InventoryDebug.h"
#include "liveops/DebugView.h"
#include "platform/localization/Localization.h"
#include "scenes/ArmoryFigure.h"
#include "scenes/SettingsView.h"
#include "ui/DebugManager.h"
#include "ui/DialogLayout.h"
#include "ui/LanguageSelection.h"
#include "ui/LanguageSelectionButton.h"
#include "ui/LayoutHelpers.h"
#include "ui/Playground.h"
#include "ui/SpriteLibrarySets.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Both sprite names are also copied into SettingsView, which swaps them when a setting flips.
constexpr const char* kOnSprite = "ButtonGreen";
constexpr const char* kOffSprite = "ButtonRed";
// Rows sit 6 units apart, so one row takes up 58 in the layout sums of Build.
constexpr float kRowHeight = 52;
// The same key registers the model and names it as the playground's spawn template, so both uses
// must agree.
constexpr const char* kPlaygroundModel = "debug/PlaygroundModel";
constexpr const char* kFigureLibrary = ArmoryFigure::kLibrary;

// A label showing the term "sheet/key".
Label_i2L& AddTerm(SceneObject& o, const std::string& sheet, const std::string& key, float size) {
    // The label starts empty and must exist first, since the term component keeps a pointer to it.
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", size);
    auto& term = o.AddComponent<Label_i2L>();
    term.label = &label;
    term.sheet = sheet;
    term.key = key;
    return term;
}

// Adds the image before the button and returns the button, so a caller attaches its handler to the
// result and can fetch the image from the same object.
engine::ui::Button& AddButton(SceneObject& o, const std::string& sprite, Color color) {
    engine::ui::Image& image = LayoutHelpers::AddImage(o, sprite, color, true);
    // Lets the sprite stretch to the rect it is given; button rects here vary from 130x44 to
    // 420x50.
    image.preserveAspect = false;
    return o.AddComponent<engine::ui::Button>();
}

// A row "caption ... [On/Off]" whose button calls `press`.
void AddToggle(SceneObject& window, const char* name, const char* key, float y,
               engine::Ref<engine::ui::Image>& image, engine::Ref<Label_i2L>& label,
               std::function<void()> press) {
    // Anchored to the window's top centre, so y is negative and grows more negative further down.
    SceneObject& row = LayoutHelpers::Child(window, name, {0.5f, 1}, {0, y}, {420, kRowHeight});
    SceneObject& caption = LayoutHelpers::Child(row, "Caption", {0, 0.5f}, {130, 0}, {260, 44});
    AddTerm(caption, "Settings", key, 22).label->alignment = engine::TextAlign::Left;
    SceneObject& toggle = LayoutHelpers::Child(row, "Toggle", {1, 0.5f}, {-70, 0}, {130, 44});
    // Each toggle is built in its off look; SettingsView puts in the stored state when the popup
    // is enabled.
    AddButton(toggle, kOffSprite, Color::White()).onClick.AddLambda(std::move(press));
    // `image` and `label` refer to fields of the view, so these assignments are what connect the
    // row to it. The image exists only once AddButton has run.
    image = toggle.GetComponent<engine::ui::Image>();
    SceneObject& state = LayoutHelpers::Child(toggle, "State", {0.5f, 0.5f}, {0, 0}, {126, 40});
    // Uses the same sheet and key constants as SettingsView::Show, which later switches this label
    // between on and off.
    label = &AddTerm(state, SettingsView::BUTTON, SettingsView::OFF, 22);
}

// A small button with a caption term, calling `press`.
engine::ui::Button& AddLink(SceneObject& parent, const char* name, const std::string& sheet,
                            const std::string& key, Vec2 at, Vec2 size,
                            std::function<void()> press) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 1}, at, size);
    // With no sprite name the button is a plain purple area.
    engine::ui::Button& button = AddButton(o, "", Color::FromBytes(84, 56, 124));
    button.onClick.AddLambda(std::move(press));
    // The caption object is made even without a term, because callers with fixed text look it up
    // by the name "Caption" and add their own label.
    SceneObject& caption =
        LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 6});
    // An empty key means the caller supplies the text; adding a term as well would put two labels
    // on one object.
    if (!key.empty()) AddTerm(caption, sheet, key, 18);
    return button;
}

// Builds one button per language the localization offers and returns the selection component, from
// which Build takes the window object.
LanguageSelection& BuildLanguages(SceneObject& popups) {
    SceneObject& window = DialogLayout::Build(popups, "LanguageSelection", "", "", true);
    SceneObject& title = LayoutHelpers::Child(window, "Heading", {0.5f, 1}, {0, -56}, {400, 60});
    AddTerm(title, "Settings", "Language", 30);
    auto& selection = window.AddComponent<LanguageSelection>();
    selection.blueSprite = "ButtonBlue";
    selection.greenSprite = "ButtonGreen";
    DialogLayout::AddCloseButton(window);
    const auto& languages = platform::Localization::Languages();
    for (size_t i = 0; i < languages.size(); ++i) {
        const platform::Language& language = languages[i];
        // The first entry is at -160 and the next at -240: a step of 80 for a height of 64 leaves
        // a gap of 16.
        SceneObject& o = LayoutHelpers::Child(window, language.name, {0.5f, 1},
                                              {0, -160 - static_cast<float>(i) * 80}, {320, 64});
        // The entry stays inactive while its components are added and filled, and is switched on
        // as the last step, so that nothing runs on a half-filled entry.
        o.SetActive(false);
        engine::ui::Button& button = AddButton(o, selection.blueSprite, Color::White());
        auto& change = o.AddComponent<LanguageChange>();
        // The change component goes by the language's name, while the selection entry below goes
        // by its code; the two are not interchangeable.
        change.languageKey = language.name;
        button.onClick.Add(
            engine::Event<>::Handler::Of(change, [&change] { change.ChangeLanguage(); }));
        auto& entry = o.AddComponent<LanguageSelectionButton>();
        entry.languageCode = language.code;
        entry.languageSelection = &selection;
        // Picks up the image AddButton put on this object, so it has to come after that call.
        entry.buttonIcon = o.GetComponent<engine::ui::Image>();
        SceneObject& caption = LayoutHelpers::Child(o, "Name", {0.5f, 0.5f}, {0, 0}, {300, 56});
        // Each language by its own name, whatever the language shown.
        DialogLayout::AddLabel(caption,
                               platform::Localization::GetTranslation("Languages/" + language.name)
                                   .value_or(language.name),
                               26);
        o.SetActive(true);
    }
    return selection;
}

// A row of captioned debug buttons, two to a row from `top` down.
struct DebugEntry {
    // Serves as both the object's name and the caption shown, untranslated.
    const char* name;
    std::function<void()> press;
};
// Even indexes go to the left column and odd ones to the right, with rows 60 apart. The sixth
// entry (i = 5) with top -290 lands at x 105, y -290 - 2 * 60 = -410.
void AddDebugButtons(SceneObject& window, const std::vector<DebugEntry>& entries, float top) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const float x = i % 2 == 0 ? -105.f : 105.f;
        // The division is done on integers before the cast, which keeps both buttons of a pair at
        // the same height.
        const float y = top - static_cast<float>(i / 2) * 60;
        // The empty sheet and key leave the caption without a term, so the plain label added next
        // is its only text.
        engine::ui::Button& b =
            AddLink(window, entries[i].name, "", "", {x, y}, {200, 50}, entries[i].press);
        DialogLayout::AddLabel(*b.object().Find("Caption"), entries[i].name, 18);
    }
}

// The test panel: number keys add cards, a model walks and plays its animations, and a
// generator can be bought.
SceneObject& BuildTestPanel(SceneObject& popups) {
    // Registers a recipe under a name instead of placing a model here; the lambda captures
    // nothing, so it doesn't depend on this panel.
    engine::Prefabs::Register(kPlaygroundModel, [](SceneObject& model) {
        engine::ui::RectOf(model).sizeDelta = {90, 90};
        LayoutHelpers::AddImage(model, "Zombie", Color::White()).raycastTarget = false;
        model.AddComponent<engine::Animator>().controller =
            &engine::Resources::Load<engine::AnimatorController>("Debug/Playground");
        // Each animation plays once: its last frame clears its own flag.
        model.AddComponent<ClearAnim>();
    });
    SceneObject& window = DialogLayout::Build(popups, "TestPanel", "Test panel", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 600};
    DialogLayout::AddCloseButton(window);
    SceneObject& hint = LayoutHelpers::Child(window, "Hint", {0.5f, 1}, {0, -100}, {440, 30});
    DialogLayout::AddLabel(hint, "Keys 1-9 add cards", 20);
    // Bag and Database are left unset here: the debug page's "Test panel" button fills them just
    // before it shows the panel.
    auto& inventory = window.AddComponent<InventoryDebug>();
    inventory.Index = 1;
    auto& playground = window.AddComponent<Playground>();
    playground.SpawnTemplate = kPlaygroundModel;
    // Start and end are zero-sized markers at the same height, 340 units apart, used for their
    // positions alone.
    playground.StartPosition =
        &LayoutHelpers::Child(window, "Start", {0.5f, 1}, {-170, -190}, {0, 0});
    playground.EndPosition = &LayoutHelpers::Child(window, "End", {0.5f, 1}, {170, -190}, {0, 0});
    auto& generator = window.AddComponent<BuyGeneratorDebugButton>();
    generator.Type = GeneratorType::Zombie;
    // The lambdas keep plain references to components of this window. That works because the
    // buttons are the window's own children, and it would not for a button placed elsewhere.
    AddDebugButtons(window,
                    {{"Spawn", [&playground] { playground.PressedSpawnButton(); }},
                     {"Idle", [&playground] { playground.PressetIdleButton(); }},
                     {"Anim 1", [&playground] { playground.PressedAnimationButton("isAnim1"); }},
                     {"Anim 2", [&playground] { playground.PressedAnimationButton("isAnim2"); }},
                     {"Anim 3", [&playground] { playground.PressedAnimationButton("isAnim3"); }},
                     {"Buy generator", [&generator] { generator.BuyGenerator(); }}},
                    -290);
    return window;
}

// The debug page's sprite-set tool works on a figure of the gear library: a new set takes the
// next label of every category, so sets differ; the shown set is named in its label.
void AddSpriteSets(SceneObject& window, DebugView& page) {
    // Anchored to the bottom edge, so a positive y moves it up, unlike the button rows that count
    // down from the top.
    SceneObject& o = LayoutHelpers::Child(window, "SpriteSets", {0.5f, 0}, {0, 70}, {440, 30});
    o.AddComponent<engine::SpriteLibrary>().library =
        &engine::Resources::Load<engine::SpriteLibraryAsset>(kFigureLibrary);
    auto& sets = o.AddComponent<SpriteLibrarySets>();
    // The page gets the same component the buttons below work on, so both see one list of sets.
    page.SpriteLibrarySets = &sets;
    auto& caption = DialogLayout::AddLabel(o, "Sprite sets: 0", 18);
    // The figure's parts are never drawn: the caption tells what the tool did.
    for (const std::string& category :
         engine::Resources::Load<engine::SpriteLibraryAsset>(kFigureLibrary).CategoryNames()) {
        // The child carries the category's name because "Add sprite set" finds the part again by
        // that name.
        SceneObject& part = o.CreateChild(category);
        part.AddComponent<engine::SpriteRenderer>().SetEnabled(false);
        part.AddComponent<engine::SpriteResolver>().category = category;
    }
    // The index of the shown set outlives this function and is used by several lambdas. Sharing
    // one value keeps them in step, where plain copies would drift apart.
    auto shown = std::make_shared<size_t>(0);
    // Rewrites the caption from the current list. The index counts from zero and the text from
    // one: three sets with index 0 read "Sprite sets: 3, shown: 1".
    auto tell = [&sets, &caption, shown] {
        caption.text = sets.Sets.empty() ? std::string("Sprite sets: 0")
                                         : fmt::format("Sprite sets: {}, shown: {}",
                                                       sets.Sets.size(), *shown + 1);
    };
    AddDebugButtons(window,
                    {{"Add sprite set",
                      [&sets, tell] {
                          sets.AddSet();
                          // back() on an empty list is undefined, so the handler stops if no set
                          // was added.
                          if (sets.Sets.empty()) return;
                          // Index of the set just added, which decides the label it takes in each
                          // category.
                          const size_t n = sets.Sets.size() - 1;
                          // Binds each category of the new set to the resolver of the part with
                          // the same name; a category without such a part keeps the target it had.
                          for (auto& set : sets.Sets.back().Category) {
                              if (engine::SceneObject* part = sets.object().Find(set.name))
                                  set.target = part->GetComponent<engine::SpriteResolver>();
                              // Guards the modulo against a category with no labels. For the third
                              // set n is 2: a category with five labels gets index 2, one with two
                              // labels wraps to 0.
                              if (!set.labels.empty())
                                  set.labelIdx = static_cast<int32_t>(n % set.labels.size());
                          }
                          tell();
                      }},
                     {"Show next set",
                      [&sets, shown, tell] {
                          // Without a set the modulo on the next line would divide by zero.
                          // Otherwise the index wraps: with three sets, 2 goes back to 0.
                          if (sets.Sets.empty()) return;
                          *shown = (*shown + 1) % sets.Sets.size();
                          sets.ActivateSet(*shown);
                          tell();
                      }},
                     {"Remove sprite set",
                      [&sets, shown, tell] {
                          // There is no last set to take from an empty list.
                          if (sets.Sets.empty()) return;
                          sets.RemoveSet(sets.Sets.back());
                          // Keeps the index inside the shortened list: with three sets and index
                          // 2, removal leaves two sets and the index returns to 0.
                          if (*shown >= sets.Sets.size()) *shown = 0;
                          tell();
                      }}},
                    -530);
}

// Builds the debug page and, through BuildTestPanel, the panel it opens. `settings` must already
// exist, since the page keeps a pointer to it.
SceneObject& BuildDebugPage(SceneObject& popups, SceneObject& settings) {
    SceneObject& window = DialogLayout::Build(popups, "DebugView", "Debug", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 840};
    auto& page = window.AddComponent<DebugView>();
    page.SettingsView = &settings;
    // The cheats show only to testers, however the page is opened.
    window.AddComponent<DebugObject>().AccessLevel = AccessLevelType::Tester;
    DialogLayout::AddCloseButton(window);
    SceneObject& memory = LayoutHelpers::Child(window, "Memory", {0.5f, 1}, {0, -110}, {400, 30});
    // The label starts empty; the page holds on to it to write the text later.
    page.memoryLabel = &DialogLayout::AddLabel(memory, "", 20);
    // Created after the debug page under the same parent, so the panel draws over the page that
    // opens it.
    SceneObject& panel = BuildTestPanel(popups);
    // Eleven entries from -170 make six rows, the last at -170 - 5 * 60 = -470. The sprite-set
    // buttons start one row further down, at -530, so a seventh row here means moving them.
    AddDebugButtons(
        window,
        {{"Console", [&page] { page.PressedDebugConsole(); }},
         {"Frame overlay", [&page] { page.PressedTogglePerformanceOverlay(); }},
         {"+1000 Nether", [&page] { page.PressedCurrency(CurrencyType::Nether, 1000); }},
         {"+100 Blood", [&page] { page.PressedCurrency(CurrencyType::Blood, 100); }},
         {"+100 Souls", [&page] { page.PressedCurrency(CurrencyType::Souls, 100); }},
         {"+100 Hearts", [&page] { page.PressedCurrency(CurrencyType::Hearts, 100); }},
         {"Reset chest gift", [&page] { page.PressedResetChest(); }},
         {"Wardrobe", [&page] { page.PressedWardrobe(); }},
         {"Gear tier 5", [&page] { page.PressedEquipment(5); }},
         {"Gear tier 10", [&page] { page.PressedEquipment(10); }},
         {"Test panel",
          [p = engine::Ref<SceneObject>(&panel)] {
              // The panel is a popup of its own, not a child of this page, hence the Ref and the
              // test.
              if (!p) return;
              // The component is dereferenced unchecked because BuildTestPanel puts one on the
              // panel.
              auto& debug = *p->GetComponent<InventoryDebug>();
              // The bag and database are looked up at each press, not when the scene is built, and
              // set before the panel becomes active.
              debug.Bag = InventoryManager::CardsBag();
              debug.Database = InventoryManager::CardsDatabase();
              p->SetActive(true);
          }}},
        -170);
    AddSpriteSets(window, page);
    return window;
}

}  // namespace

// Makes the windows in drawing order and wires them. The `view` reference is captured by many
// button lambdas, all on children of the window that owns it.
void SettingsScreen::Build(SceneObject& popups, SceneObject& campaignPage) {
    SceneObject& window = DialogLayout::Build(popups, "SettingsView", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 820};
    SceneObject& title = LayoutHelpers::Child(window, "Heading", {0.5f, 1}, {0, -44}, {400, 56});
    AddTerm(title, "Settings", "Title", 32);
    auto& view = window.AddComponent<SettingsView>();
    view.TermsURL = kTermsURL;
    view.PrivacyURL = kPrivacyURL;
    view.DiscordURL = kDiscordURL;
    view.InstagramURL = kInstagramURL;
    view.FacebookURL = kFacebookURL;
    // SettingsView::Show picks between these two names whenever it redraws a toggle.
    view.ButtonOn = kOnSprite;
    view.ButtonOff = kOffSprite;
    DialogLayout::AddCloseButton(window);

    // Describes one toggle by pointers to members: the two view fields its widgets are stored in
    // and the method its button calls. A new setting needs one entry here plus the fields and
    // method in SettingsView.
    struct Row {
        const char* name;
        const char* key;
        engine::Ref<engine::ui::Image> SettingsView::*image;
        engine::Ref<Label_i2L> SettingsView::*label;
        void (SettingsView::*press)();
    };
    const std::array<Row, 6> rows{{
        {"Music", "Music", &SettingsView::MusicImage, &SettingsView::MusicLabel,
         &SettingsView::PressedMusic},
        {"SoundEffects", "SoundEffects", &SettingsView::SoundEffects,
         &SettingsView::SoundEffectsLabel, &SettingsView::PressedSoundEffects},
        {"KidsMode", "KidsMode", &SettingsView::KidsModeImage, &SettingsView::KidsModeLabel,
         &SettingsView::PressedKidsMode},
        {"PersonalizedAds", "PersonalizedAds", &SettingsView::NoPersonalizedAdsImage,
         &SettingsView::NoPersonalizedAdsLabel, &SettingsView::PressedNoPersonalizedAds},
        {"FloatingDamage", "FloatingDamage", &SettingsView::FloatingDamageImage,
         &SettingsView::FloatingDamageLabel, &SettingsView::PressedFloatingDamage},
        {"FloatingStatusEffect", "FloatingStatusEffect", &SettingsView::FloatingStatusEffect,
         &SettingsView::FloatingStatusEffectLabel, &SettingsView::PressedFloatingStatusEffect},
    }};
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        // `view.*r.image` yields the view's own field, which AddToggle fills by reference. The
        // method pointer is copied into the lambda because `rows` is gone when Build returns. Row
        // 0 sits at -110, row 5 at -110 - 5 * 58 = -400.
        AddToggle(window, r.name, r.key, -110 - static_cast<float>(i) * (kRowHeight + 6),
                  view.*r.image, view.*r.label, [&view, press = r.press] { (view.*press)(); });
    }

    // Where the links begin: -110 - 6 * 58 - 16 = -474. The 6 stands for the number of rows above
    // and has to change along with that array.
    const float linksY = -110 - 6 * (kRowHeight + 6) - 16;
    // Built after the settings so that it draws over them.
    SceneObject& windowRef = BuildLanguages(popups).object();
    AddLink(window, "Language", "Settings", "Language", {0, linksY}, {420, 50},
            [w = engine::Ref<SceneObject>(&windowRef)] {
                // Tests the Ref because the language window is a separate popup that may be gone
                // by then.
                if (w) w->SetActive(true);
            });
    // Terms and Privacy share a line: 206 wide and centred 212 apart, they leave a gap of 6.
    AddLink(window, "Terms", "Settings", "TermsOfService", {-106, linksY - 60}, {206, 46},
            [&view] { view.PressedTOS(); });
    AddLink(window, "Privacy", "Settings", "PrivacyPolicy", {106, linksY - 60}, {206, 46},
            [&view] { view.PressedPP(); });
    // These names are shown as they are, without a term, so they look alike in each language.
    const std::array<std::pair<const char*, void (SettingsView::*)()>, 3> social{{
        {"Discord", &SettingsView::PressedDiscord},
        {"Instagram", &SettingsView::PressedInstagram},
        {"Facebook", &SettingsView::PressedFacebook},
    }};
    for (size_t i = 0; i < social.size(); ++i) {
        // Centres fall at -140, 0 and 140; at a width of 130 that leaves gaps of 10. The method
        // pointer is again copied out of the local array.
        engine::ui::Button& b = AddLink(window, social[i].first, "", "",
                                        {-140 + static_cast<float>(i) * 140, linksY - 116},
                                        {130, 44}, [&view, p = social[i].second] { (view.*p)(); });
        DialogLayout::AddLabel(*b.object().Find("Caption"), social[i].first, 18);
    }
    SceneObject& restore = AddLink(window, "RestorePurchases", "Settings", "RestorePurchases",
                                   {0, linksY - 172}, {420, 46}, [&view] { view.PressedRestore(); })
                               .object();
    // The view needs this object to hide it whenever the screen is enabled.
    view.ShopRestore = &restore;
    // Sits in exactly the same place as the restore button. They don't overlap on screen because
    // SettingsView::OnEnable switches the restore button off.
    AddLink(window, "DeleteAccount", "User", "DeleteAccount", {0, linksY - 172}, {420, 46},
            [&view] { view.DeleteAccount(); });

    // The debug entry, for players with access: the debug page takes the screen's place.
    SceneObject& debug = BuildDebugPage(popups, window);
    // Kept in the view, which shows or hides the entry by the player's access each time the screen
    // is enabled.
    view.DebugSettings =
        &AddLink(window, "Debug", "", "", {0, linksY - 228}, {420, 46},
                 [w = engine::Ref<SceneObject>(&window), d = engine::Ref<SceneObject>(&debug)] {
                     if (w) w->SetActive(false);
                     if (d) d->SetActive(true);
                 })
             .object();
    DialogLayout::AddLabel(*view.DebugSettings->Find("Caption"), "Debug", 18);

    SceneObject& app = LayoutHelpers::Child(window, "AppInfo", {0.5f, 0}, {0, 70}, {460, 30});
    // These two labels hold patterns with named values; SettingsView::FillInfo supplies the
    // values.
    view.AppInfoLabel = &AddTerm(app, "Settings", "AppInfo", 16);
    SceneObject& cloud = LayoutHelpers::Child(window, "CloudInfo", {0.5f, 0}, {0, 40}, {460, 30});
    view.CloudInfoLabel = &AddTerm(cloud, "Settings", "CloudInfo", 16);

    // The gear that opens the screen.
    SceneObject& gear =
        LayoutHelpers::Child(campaignPage, "Settings", {1, 1}, {-46, -46}, {64, 64});
    // Activating the window is enough to refresh it, since SettingsView redraws its toggles when
    // enabled.
    AddButton(gear, "Settings", Color::White())
        .onClick.AddLambda([w = engine::Ref<SceneObject>(&window)] {
            if (w) w->SetActive(true);
        });
}

}  // namespace dusk
