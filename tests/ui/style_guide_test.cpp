// The style guide: colour texts, icon tags, the first-record look-up and its cache, the
// authored asset covering every key, and the ability terms.
#include "ui/StyleGuide.h"

#include <gtest/gtest.h>

#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>

#include "abilities/Ability.h"
#include "abilities/AbilityHelper.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"
#include "ui/AutoColor.h"
#include "ui/AutoCurrencyImage.h"
#include "ui/AutoRaceImage.h"

namespace dusk {
namespace {

using engine::Color;

TEST(StyleColorString, ChannelsClampedRoundedUpperCase) {
    struct Case {
        Color color;
        const char* hex;
    } cases[] = {
        {{1, 0, 0, 1}, "FF0000FF"},          {{0, 0, 0, 0}, "00000000"},
        {{1, 1, 1, 1}, "FFFFFFFF"},          {{0.5f, 0.5f, 0.5f, 1}, "808080FF"},
        {{2, -1, 0.2f, 0.998f}, "FF0033FE"}, {{0.0019f, 0.002f, 0.6353f, 1}, "0001A2FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorHex(c.color), c.hex) << c.hex;
}

TEST(StyleIconString, FixedSizesMatchTheCompositeForm) {
    CurrencyStyle s;
    s.Color = {1, 0, 0, 1};
    s.SpriteString = "Currency_Blood";
    // Validate() derives the colour text and the ready-made strings for 100 and 150 from the
    // fields, so it has to run after they are set and again after a change.
    s.Validate();
    EXPECT_EQ(s.ColorString, "FF0000FF");
    EXPECT_EQ(s.IconString(100),
              "<size=100%><sprite name=\"Currency_Blood\" color=#FF0000FF></size>");
    EXPECT_EQ(s.IconString(150),
              "<size=150%><sprite name=\"Currency_Blood\" color=#FF0000FF></size>");
    EXPECT_EQ(s.IconString(125),
              "<size=125%><sprite name=\"Currency_Blood\" color=#FF0000FF></size>");
    // 100 and 150 come from the built strings, not from a fresh format.
    s.SpriteString = "changed";
    // Validate() was not called after the change, so size 100 still names the old sprite, while
    // 125 is put together on each call and shows the new one.
    EXPECT_NE(s.IconString(100).find("Currency_Blood"), std::string::npos);
    EXPECT_NE(s.IconString(125).find("changed"), std::string::npos);
}

class StyleGuideTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        guide = StyleGuide::Instance();
        // The tests use the guide without further checks, so a missing asset must stop them here.
        ASSERT_NE(guide, nullptr) << "assets/Managers/StyleGuide.json is missing";
    }
    // Borrowed from StyleGuide::Instance(); the fixture does not delete it.
    StyleGuide* guide = nullptr;
};

// Walks the enumerators that Boost.Describe lists for E at compile time and hands over value and
// name. A new enumerator is thus covered without touching the tests, as long as it is part of the
// enum's description. An enum without one does not compile here.
template <class E, class Fn>
void ForEachEnumerator(Fn fn) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto d) { fn(d.value, d.name); });
}

TEST_F(StyleGuideTest, AssetStylesEveryKeyWithADrawableIcon) {
    ForEachEnumerator<CurrencyType>([](CurrencyType t, const char* name) {
        const CurrencyStyle* s = StyleGuide::CurrencyStyle(t);
        // ASSERT_NE returns from the lambda alone, so one missing style ends the checks for that
        // key and the remaining keys are still visited.
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(engine::Sprites::HasIcon(s->Sprite)) << name;
        EXPECT_EQ(s->ColorString.size(), 8u) << name;
        EXPECT_EQ(StyleGuide::CurrencyIconString(t, 150), s->iconString150);
    });
    ForEachEnumerator<StatType>([](StatType t, const char* name) {
        const StatStyle* s = StyleGuide::StatStyle(t);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(engine::Sprites::HasIcon(s->SpriteString)) << name;
    });
    ForEachEnumerator<RaceType>([](RaceType t, const char* name) {
        const RaceStyle* s = StyleGuide::RaceStyle(t);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_TRUE(engine::Sprites::HasIcon(s->Sprite)) << name;
    });
}

TEST_F(StyleGuideTest, FirstRecordWinsAndEveryAnswerIsCached) {
    // Two records share the key Mana, the first blue and the second red, so the answer 0000FFFF
    // shows that the first one wins. Power has no record at all.
    guide->Bind(R"({"Stats": [{"Type": "Mana", "Color": {"r": 0, "g": 0, "b": 1, "a": 1}},
                               {"Type": "Mana", "Color": {"r": 1, "g": 0, "b": 0, "a": 1}}]})");
    // Run by hand after Bind() and before the first look-up, so that the answers below come from
    // the new records.
    guide->OnEnable();
    EXPECT_EQ(StyleGuide::StatColorString(StatType::Mana), "0000FFFF");
    // This look-up has to come before the push_back below, because it is the one that stores the
    // empty answer for Power.
    EXPECT_EQ(StyleGuide::StatStyle(StatType::Power), nullptr);
    // A record added later is not seen: the none is cached as well.
    guide->Stats.push_back({});
    guide->Stats.back().Type = StatType::Power;
    EXPECT_EQ(StyleGuide::StatStyle(StatType::Power), nullptr);
    // A key without a style still gets usable answers: white as the colour and an empty icon text.
    EXPECT_EQ(StyleGuide::StatColor(StatType::Power), Color::White());
    EXPECT_EQ(StyleGuide::StatIconString(StatType::Power, 150), "");
    EXPECT_EQ(StyleGuide::StatColorString(StatType::Mana), "0000FFFF");
}

TEST_F(StyleGuideTest, AutoComponentsApplyTheStyleAtStart) {
    engine::Scene& scene = LoadEmptyScene();
    engine::SceneObject& a = scene.CreateObject("a");
    auto& label = a.AddComponent<engine::ui::Label>();
    a.AddComponent<AutoColor>().Type = CurrencyType::Blood;
    engine::SceneObject& b = scene.CreateObject("b");
    auto& image = b.AddComponent<engine::ui::Image>();
    image.color = Color::Black();
    auto& currency = b.AddComponent<AutoCurrencyImage>();
    currency.Type = CurrencyType::Souls;
    // Makes the component set the sprite but leave the colour alone. The image was set to black
    // beforehand, so any tint would show.
    currency.IgnoreColor = true;
    engine::SceneObject& c = scene.CreateObject("c");
    auto& raceImage = c.AddComponent<engine::ui::Image>();
    // The type is left at its default, which the check after the first frame expects to be All.
    auto& race = c.AddComponent<AutoRaceImage>();
    RunFrames(1);
    EXPECT_EQ(label.color, StyleGuide::CurrencyColor(CurrencyType::Blood));
    EXPECT_EQ(image.sprite(), StyleGuide::CurrencySprite(CurrencyType::Souls));
    EXPECT_EQ(image.color, Color::Black());
    EXPECT_EQ(raceImage.sprite(), StyleGuide::RaceSprite(RaceType::All));
    // SetType() applies sprite and colour at once; no frame runs before the checks.
    race.SetType(RaceType::Vampiric);
    EXPECT_EQ(raceImage.sprite(), StyleGuide::RaceSprite(RaceType::Vampiric));
    EXPECT_EQ(raceImage.color, StyleGuide::RaceColor(RaceType::Vampiric));
}

// White space is recognised by character, not by byte. The fourth case holds a no-break space, an
// ideographic space and an em space in UTF-8, two or three bytes long, and they vanish whole. The
// two-byte letter in the last case must come through intact.
TEST(AbilityHelperTest, RemoveSpacesDropsEveryWhiteSpace) {
    EXPECT_EQ(AbilityHelper::RemoveSpaces(""), "");
    EXPECT_EQ(AbilityHelper::RemoveSpaces("Normal Attack"), "NormalAttack");
    EXPECT_EQ(AbilityHelper::RemoveSpaces(" a\tb\nc\r\n d "), "abcd");
    EXPECT_EQ(AbilityHelper::RemoveSpaces("x\xC2\xA0y\xE3\x80\x80z\xE2\x80\x83"), "xyz");
    EXPECT_EQ(AbilityHelper::RemoveSpaces("Fl\xC3\xA4mme"), "Fl\xC3\xA4mme");  // letters stay
}

// The term is the title without its spaces, then the type's name if that type has its own text,
// then Description. The own text is looked up by the exact title: "normal attack" and
// "NormalAttack" both miss it for Pyrogheist and get the general form. Lifesteal has its own text
// for ScarletSword but not for Ghoul.
TEST(AbilityHelperTest, DescriptionTermsOfTheTypesWithTheirOwn) {
    struct Case {
        const char* title;
        GeneratorType type;
        const char* term;
    } cases[] = {
        {"Normal Attack", GeneratorType::Zombie, "Abilities/NormalAttackDescription"},
        {"Normal Attack", GeneratorType::Pyrogheist, "Abilities/NormalAttackPyrogheistDescription"},
        {"Normal Attack", GeneratorType::SoulCatcher,
         "Abilities/NormalAttackSoulCatcherDescription"},
        {"Lifesteal", GeneratorType::ScarletSword, "Abilities/LifestealScarletSwordDescription"},
        {"Lifesteal", GeneratorType::Ghoul, "Abilities/LifestealDescription"},
        {"Dodge", GeneratorType::Fanatic, "Abilities/DodgeFanaticDescription"},
        {"Frenzy", GeneratorType::Ghoul, "Abilities/FrenzyGhoulDescription"},
        {"Heal", GeneratorType::WitchDoctor, "Abilities/HealWitchDoctorDescription"},
        {"Heal", GeneratorType::Possessor, "Abilities/HealDescription"},
        {"normal attack", GeneratorType::Pyrogheist, "Abilities/normalattackDescription"},
        {"NormalAttack", GeneratorType::Pyrogheist, "Abilities/NormalAttackDescription"},
    };
    for (const auto& c : cases) {
        Ability a{c.title};
        EXPECT_EQ(AbilityHelper::DescriptionTerm(c.type, a), c.term) << c.title;
    }
}

// Follows the terms through to the displayed text. The same ability reads differently for Zombie
// and WitchDoctor, so the type must take part in the look-up.
TEST_F(StyleGuideTest, AbilityTextsComeFromTheTerms) {
    Ability attack{"Normal Attack"};
    EXPECT_EQ(AbilityHelper::TranslateTitle(GeneratorType::Zombie, attack), "Normal Attack");
    EXPECT_EQ(AbilityHelper::TranslateDescription(GeneratorType::Zombie, attack),
              "A plain strike at the nearest enemy.");
    EXPECT_EQ(AbilityHelper::TranslateDescription(GeneratorType::WitchDoctor, attack),
              "Hurls a cursed bolt at the nearest enemy.");
}

}  // namespace
}  // namespace dusk
