#include "scenes/SettingsScreen.h"

#include <array>
#include <functional>
#include <string>

#include "core/settings/LanguageSelection.h"
#include "core/settings/LanguageSelectionButton.h"
#include "core/settings/SettingsView.h"
#include "core/text/Label_i2L.h"
#include "core/text/LanguageChange.h"
#include "core/types/CurrencyType.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/localization/Localization.h"
#include "ui/DebugView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr const char* kOnSprite = "ButtonGreen";
constexpr const char* kOffSprite = "ButtonRed";
constexpr float kRowHeight = 52;

// A label showing the term "sheet/key".
Label_i2L& AddTerm(SceneObject& o, const std::string& sheet, const std::string& key, float size) {
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", size);
    auto& term = o.AddComponent<Label_i2L>();
    term.label = &label;
    term.sheet = sheet;
    term.key = key;
    return term;
}

engine::ui::Button& AddButton(SceneObject& o, const std::string& sprite, Color color) {
    engine::ui::Image& image = LayoutHelpers::AddImage(o, sprite, color, true);
    image.preserveAspect = false;
    return o.AddComponent<engine::ui::Button>();
}

// A row "caption ... [On/Off]" whose button calls `press`.
void AddToggle(SceneObject& window, const char* name, const char* key, float y,
               engine::Ref<engine::ui::Image>& image, engine::Ref<Label_i2L>& label,
               std::function<void()> press) {
    SceneObject& row = LayoutHelpers::Child(window, name, {0.5f, 1}, {0, y}, {420, kRowHeight});
    SceneObject& caption = LayoutHelpers::Child(row, "Caption", {0, 0.5f}, {130, 0}, {260, 44});
    AddTerm(caption, "Settings", key, 22).label->alignment = engine::TextAlign::Left;
    SceneObject& toggle = LayoutHelpers::Child(row, "Toggle", {1, 0.5f}, {-70, 0}, {130, 44});
    AddButton(toggle, kOffSprite, Color::White()).onClick.AddLambda(std::move(press));
    image = toggle.GetComponent<engine::ui::Image>();
    SceneObject& state = LayoutHelpers::Child(toggle, "State", {0.5f, 0.5f}, {0, 0}, {126, 40});
    label = &AddTerm(state, SettingsView::BUTTON, SettingsView::OFF, 22);
}

// A small button with a caption term, calling `press`.
engine::ui::Button& AddLink(SceneObject& parent, const char* name, const std::string& sheet,
                            const std::string& key, Vec2 at, Vec2 size,
                            std::function<void()> press) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 1}, at, size);
    engine::ui::Button& button = AddButton(o, "", Color::FromBytes(84, 56, 124));
    button.onClick.AddLambda(std::move(press));
    SceneObject& caption =
        LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 6});
    if (!key.empty()) AddTerm(caption, sheet, key, 18);
    return button;
}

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
        SceneObject& o = LayoutHelpers::Child(window, language.name, {0.5f, 1},
                                              {0, -160 - static_cast<float>(i) * 80}, {320, 64});
        o.SetActive(false);
        engine::ui::Button& button = AddButton(o, selection.blueSprite, Color::White());
        auto& change = o.AddComponent<LanguageChange>();
        change.languageKey = language.name;
        button.onClick.Add(
            engine::Event<>::Handler::Of(change, [&change] { change.ChangeLanguage(); }));
        auto& entry = o.AddComponent<LanguageSelectionButton>();
        entry.languageCode = language.code;
        entry.languageSelection = &selection;
        entry.buttonIcon = o.GetComponent<engine::ui::Image>();
        SceneObject& caption = LayoutHelpers::Child(o, "Name", {0.5f, 0.5f}, {0, 0}, {300, 56});
        DialogLayout::AddLabel(caption, language.name, 26);
        o.SetActive(true);
    }
    return selection;
}

SceneObject& BuildDebugPage(SceneObject& popups, SceneObject& settings) {
    SceneObject& window = DialogLayout::Build(popups, "DebugView", "Debug", "", true);
    auto& page = window.AddComponent<DebugView>();
    page.SettingsView = &settings;
    DialogLayout::AddCloseButton(window);
    SceneObject& memory = LayoutHelpers::Child(window, "Memory", {0.5f, 1}, {0, -110}, {400, 30});
    page.memoryLabel = &DialogLayout::AddLabel(memory, "", 20);
    struct Entry {
        const char* name;
        std::function<void()> press;
    };
    const std::array<Entry, 7> entries{{
        {"Console", [&page] { page.PressedDebugConsole(); }},
        {"Frame overlay", [&page] { page.PressedTogglePerformanceOverlay(); }},
        {"+1000 Nether", [&page] { page.PressedCurrency(CurrencyType::Nether, 1000); }},
        {"+100 Blood", [&page] { page.PressedCurrency(CurrencyType::Blood, 100); }},
        {"+100 Souls", [&page] { page.PressedCurrency(CurrencyType::Souls, 100); }},
        {"+100 Hearts", [&page] { page.PressedCurrency(CurrencyType::Hearts, 100); }},
        {"Reset chest gift", [&page] { page.PressedResetChest(); }},
    }};
    for (size_t i = 0; i < entries.size(); ++i) {
        const float x = i % 2 == 0 ? -105.f : 105.f;
        const float y = -170 - static_cast<float>(i / 2) * 64;
        engine::ui::Button& b =
            AddLink(window, entries[i].name, "", "", {x, y}, {200, 52}, entries[i].press);
        DialogLayout::AddLabel(*b.object().Find("Caption"), entries[i].name, 18);
    }
    return window;
}

}  // namespace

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
    view.ButtonOn = kOnSprite;
    view.ButtonOff = kOffSprite;
    DialogLayout::AddCloseButton(window);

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
        AddToggle(window, r.name, r.key, -110 - static_cast<float>(i) * (kRowHeight + 6),
                  view.*r.image, view.*r.label, [&view, press = r.press] { (view.*press)(); });
    }

    const float linksY = -110 - 6 * (kRowHeight + 6) - 16;
    // Built after the settings so that it draws over them.
    SceneObject& windowRef = BuildLanguages(popups).object();
    AddLink(window, "Language", "Settings", "Language", {0, linksY}, {420, 50},
            [w = engine::Ref<SceneObject>(&windowRef)] {
                if (w) w->SetActive(true);
            });
    AddLink(window, "Terms", "Settings", "TermsOfService", {-106, linksY - 60}, {206, 46},
            [&view] { view.PressedTOS(); });
    AddLink(window, "Privacy", "Settings", "PrivacyPolicy", {106, linksY - 60}, {206, 46},
            [&view] { view.PressedPP(); });
    const std::array<std::pair<const char*, void (SettingsView::*)()>, 3> social{{
        {"Discord", &SettingsView::PressedDiscord},
        {"Instagram", &SettingsView::PressedInstagram},
        {"Facebook", &SettingsView::PressedFacebook},
    }};
    for (size_t i = 0; i < social.size(); ++i) {
        engine::ui::Button& b = AddLink(window, social[i].first, "", "",
                                        {-140 + static_cast<float>(i) * 140, linksY - 116},
                                        {130, 44}, [&view, p = social[i].second] { (view.*p)(); });
        DialogLayout::AddLabel(*b.object().Find("Caption"), social[i].first, 18);
    }
    SceneObject& restore = AddLink(window, "RestorePurchases", "Settings", "RestorePurchases",
                                   {0, linksY - 172}, {420, 46}, [&view] { view.PressedRestore(); })
                               .object();
    view.ShopRestore = &restore;
    AddLink(window, "DeleteAccount", "User", "DeleteAccount", {0, linksY - 172}, {420, 46},
            [&view] { view.DeleteAccount(); });

    // The debug entry, for players with access: the debug page takes the screen's place.
    SceneObject& debug = BuildDebugPage(popups, window);
    view.DebugSettings =
        &AddLink(window, "Debug", "", "", {0, linksY - 228}, {420, 46},
                 [w = engine::Ref<SceneObject>(&window), d = engine::Ref<SceneObject>(&debug)] {
                     if (w) w->SetActive(false);
                     if (d) d->SetActive(true);
                 })
             .object();
    DialogLayout::AddLabel(*view.DebugSettings->Find("Caption"), "Debug", 18);

    SceneObject& app = LayoutHelpers::Child(window, "AppInfo", {0.5f, 0}, {0, 70}, {460, 30});
    view.AppInfoLabel = &AddTerm(app, "Settings", "AppInfo", 16);
    SceneObject& cloud = LayoutHelpers::Child(window, "CloudInfo", {0.5f, 0}, {0, 40}, {460, 30});
    view.CloudInfoLabel = &AddTerm(cloud, "Settings", "CloudInfo", 16);

    // The gear that opens the screen.
    SceneObject& gear =
        LayoutHelpers::Child(campaignPage, "Settings", {1, 1}, {-46, -46}, {64, 64});
    AddButton(gear, "Settings", Color::White())
        .onClick.AddLambda([w = engine::Ref<SceneObject>(&window)] {
            if (w) w->SetActive(true);
        });
}

}  // namespace dusk
