/*
 * Checks how a label bound to a localization term gets, keeps and refreshes its text. Every test
 * loads the same small two-language table and wires an object while it is inactive, because
 * enabling is what triggers the first translation. After that the text changes through calls on
 * the bound label or through a language change, which reaches enabled labels by way of a
 * Localization event. The language and that event are global, and the tests count on starting in
 * English.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/text/Label_i2L.h"
#include "core/text/Label_i2L_3DText.h"
#include "core/text/LanguageChange.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "tests/core/SaveStoreTest.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::ui::Label;
using platform::Localization;

// Translations are matched to the languages by position: "Button/On" is "On" in English and "An"
// in German. A term's name is its sheet and key joined by a slash. "Common/Empty" exists but has
// no translation at all.
constexpr const char* kTable = R"({
  "languages": [ {"name": "English", "code": "en"}, {"name": "German", "code": "de"} ],
  "terms": {
    "Button/On": ["On", "An"],
    "Settings/Greeting": ["[b]Hello[b] [name], you have [amount]", "[b]Hallo[b] [name]"],
    "Common/Empty": []
  }
})";

// A data folder of its own: a language button keeps the player's choice in the preferences.
class LabelTest : public test::SaveStoreTest {
  protected:
    void SetUp() override {
        SaveStoreTest::SetUp();
        Localization::LoadTerms(kTable);
        scene = &LoadEmptyScene();
    }

    // An inactive object with a label and a bound label; activate it to enable both.
    Label_i2L& Make(const std::string& name, const std::string& sheet, const std::string& key) {
        // Deactivated before the components are added; on an active object the bound label could
        // be enabled before its label, sheet and key are set.
        SceneObject& o = scene->CreateObject(name);
        o.SetActive(false);
        auto& text = o.AddComponent<Label>();
        auto& bound = o.AddComponent<Label_i2L>();
        bound.label = &text;
        bound.sheet = sheet;
        bound.key = key;
        return bound;
    }
    static const std::string& TextOf(const Label_i2L& l) { return l.label->text; }

    engine::Scene* scene = nullptr;
};

TEST_F(LabelTest, TranslatesWhenEnabled) {
    Label_i2L& l = Make("On", "Button", "On");
    // Wiring alone writes nothing; the text appears with the activation.
    EXPECT_EQ(TextOf(l), "");
    l.object().SetActive(true);
    EXPECT_EQ(TextOf(l), "On");
}

// A term absent from the table and one present without translations end alike, with the full term
// name in the text so that the gap can be traced.
TEST_F(LabelTest, AMissingOrEmptyTermShowsTheNotFoundText) {
    Label_i2L& missing = Make("Missing", "Settings", "Missing");
    Label_i2L& empty = Make("Empty", "Common", "Empty");
    missing.object().SetActive(true);
    empty.object().SetActive(true);
    EXPECT_EQ(TextOf(missing), "No i2L found [Settings/Missing]");
    EXPECT_EQ(TextOf(empty), "No i2L found [Common/Empty]");
}

TEST_F(LabelTest, ALabelWithoutATermYetKeepsItsTextAndAsksForNone) {
    // Its screen names the term later (SetLabel); until then there is nothing to look up.
    Label_i2L& unnamed = Make("Unnamed", "", "");
    unnamed.label->text = "0m 0s";
    unnamed.object().SetActive(true);
    // Enabling and an explicit reload are both tried, since either could overwrite the text with a
    // not-found message.
    unnamed.ReloadLabelText();
    EXPECT_EQ(TextOf(unnamed), "0m 0s");
    EXPECT_EQ(CountLines("no term"), 0);
    unnamed.SetLabel("Button", "On", true);
    EXPECT_EQ(TextOf(unnamed), "On");
}

TEST_F(LabelTest, MarkupFirstThenPlaceholders) {
    Label_i2L& l = Make("Greeting", "Settings", "Greeting");
    l.object().SetActive(true);
    // The term's own [b] becomes <b> before the values go in. In the opposite order the [i] inside
    // the name's value would be converted as well.
    l.SetDynamicLabel("Settings", "Greeting", {{"name", "[i]Vlad[i]"}, {"amount", "<b>5</b>"}},
                      true);
    // A value reaches the label unchanged: its own markup is not converted.
    EXPECT_EQ(TextOf(l), "<b>Hello</b> [i]Vlad[i], you have <b>5</b>");
    EXPECT_TRUE(l.useDynamicTextReplace);
    // This switches the replacement off but keeps the pairs, and the label shows the bare
    // placeholders only after the reload.
    l.DisableDynamicTextReplace();
    l.ReloadLabelText();
    EXPECT_EQ(TextOf(l), "<b>Hello</b> [name], you have [amount]");
    EXPECT_EQ(l.dynamicKeyValuePairs.size(), 2u);
}

TEST_F(LabelTest, PairsApplyInTheirOrderOfAdding) {
    Label_i2L& l = Make("Greeting", "Settings", "Greeting");
    l.object().SetActive(true);
    // "name" holds a placeholder filled by the later pair; the reverse order leaves it.
    l.SetDynamicLabel("Settings", "Greeting", {{"name", "[amount]"}, {"amount", "7"}}, true);
    // The first pair turns the text into "[amount], you have [amount]" after the greeting, and the
    // second fills both places with 7.
    EXPECT_EQ(TextOf(l), "<b>Hello</b> 7, you have 7");
    // Here 7 fills the one [amount] present, then the name brings in a new one. The pairs are gone
    // through once, so it stays.
    l.SetDynamicLabel("Settings", "Greeting", {{"amount", "7"}, {"name", "[amount]"}}, true);
    EXPECT_EQ(TextOf(l), "<b>Hello</b> [amount], you have 7");
}

TEST_F(LabelTest, SetLabelTranslatesOnlyWhenAsked) {
    Label_i2L& l = Make("On", "Button", "On");
    l.object().SetActive(true);
    l.SetLabel("Settings", "Missing", false);
    // Had the new term been looked up, the not-found text would show, as it does at the end of the
    // test.
    EXPECT_EQ(TextOf(l), "On");
    l.SetLabel("Button", "On", true);
    l.SetLabel("Settings", "Missing", true);
    EXPECT_EQ(TextOf(l), "No i2L found [Settings/Missing]");
}

TEST_F(LabelTest, FollowsLanguageChangesWhileEnabled) {
    Label_i2L& follows = Make("Follows", "Button", "On");
    Label_i2L& stays = Make("Stays", "Button", "On");
    // This label still translates when enabled; it only ignores later language changes.
    stays.translateOnLanguageChange = false;
    Label_i2L& disabled = Make("Disabled", "Button", "On");
    for (auto* l : {&follows, &stays, &disabled}) l->object().SetActive(true);
    // Disabled after its first translation, so it holds "On" and must miss the change to German.
    disabled.object().SetActive(false);

    auto& button = scene->CreateObject("German button").AddComponent<LanguageChange>();
    // The button takes the language's name from the table, not its code.
    button.languageKey = "German";
    button.ChangeLanguage();
    EXPECT_EQ(TextOf(follows), "An");
    EXPECT_EQ(TextOf(stays), "On");
    EXPECT_EQ(TextOf(disabled), "On");
    // Enabled again, it translates (translateOnEnable) and follows once more.
    disabled.object().SetActive(true);
    EXPECT_EQ(TextOf(disabled), "An");
    // Switching directly, without a button, must reach the same labels, including the one enabled
    // again.
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(TextOf(disabled), "On");
    EXPECT_EQ(TextOf(follows), "On");
}

TEST_F(LabelTest, WithoutTranslateOnEnableItKeepsItsTextUntilAsked) {
    Label_i2L& l = Make("On", "Button", "On");
    // The two flags are independent: without translateOnEnable the label keeps its text on
    // activation, yet it still listens and translates at the next language change.
    l.translateOnEnable = false;
    l.label->text = "editor text";
    l.object().SetActive(true);
    EXPECT_EQ(TextOf(l), "editor text");
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(TextOf(l), "An");
}

TEST_F(LabelTest, AnUnknownLanguageChangesNothing) {
    Label_i2L& l = Make("On", "Button", "On");
    l.object().SetActive(true);
    auto& button = scene->CreateObject("button").AddComponent<LanguageChange>();
    button.languageKey = "Klingon";
    button.ChangeLanguage();
    // An unknown name leaves the current language in place instead of clearing it, so the label
    // keeps a valid translation.
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(TextOf(l), "On");
}

TEST_F(LabelTest, WithoutAReferenceItTakesTheLabelOfItsObject) {
    SceneObject& o = scene->CreateObject("Title");
    o.SetActive(false);
    auto& text = o.AddComponent<Label>();
    auto& l = o.AddComponent<Label_i2L>();
    l.sheet = "Button";
    l.key = "On";
    o.SetActive(true);
    // With no label set, enabling picks the Label on the same object, and the log names that
    // object so the missing reference can be found.
    EXPECT_EQ(l.label.get(), &text);
    EXPECT_EQ(text.text, "On");
    const auto logs = LogTexts();
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const std::string& s) {
        return s.find("Label: Title") != std::string::npos;
    }));
}

TEST_F(LabelTest, WithoutAnyLabelALanguageChangeStillReachesTheOthers) {
    SceneObject& bare = scene->CreateObject("Bare");
    bare.SetActive(false);
    auto& broken = bare.AddComponent<Label_i2L>();
    broken.sheet = "Button";
    broken.key = "On";
    bare.SetActive(true);
    // The search on its own object found nothing, so this component stays enabled with a term but
    // nowhere to write it. The language change below must still get through to the working label.
    EXPECT_FALSE(broken.label);
    Label_i2L& l = Make("On", "Button", "On");
    l.object().SetActive(true);
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(TextOf(l), "An");
}

TEST_F(LabelTest, TheWorldFormBehavesTheSame) {
    SceneObject& o = scene->CreateObject("World");
    o.SetActive(false);
    auto& text = o.AddComponent<Label>();
    auto& l = o.AddComponent<Label_i2L_3DText>();
    l.label = &text;
    l.sheet = "Button";
    l.key = "On";
    o.SetActive(true);
    // The object was enabled in English, so "An" can only come from following this change.
    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(text.text, "An");
}

TEST_F(LabelTest, ADestroyedLabelIsNoLongerCalled) {
    Label_i2L& l = Make("On", "Button", "On");
    l.object().SetActive(true);
    // Both `l` and its object are gone after this line and must not be used again.
    engine::Engine::DestroyNow(l.object());
    EXPECT_NO_THROW(Localization::SetCurrentLanguage("German"));
    // Destruction has to unsubscribe the label, not just leave a handler that does nothing; no
    // other label exists in this test to keep the event occupied.
    EXPECT_FALSE(Localization::OnLocalizeEvent.HasSubscribers());
}

}  // namespace
}  // namespace dusk
