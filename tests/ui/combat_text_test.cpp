// Floating combat text and status icons on a unit built with the battle scenes' shared part:
// numbers by kind (heal, bleed, burn, a critical hit), none for a 0 hit or with the setting off,
// frozen at time scale 0 and gone after their life; the icon row's one icon by priority, none for
// stat changes alone, and the whole row hidden by its setting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "core/settings/SettingsManager.h"
#include "core/units/TakeDamageInfo.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "scenes/CombatTextPart.h"
#include "tests/support/EngineTest.h"
#include "ui/FloatingDamageText.h"
#include "ui/ParticleManager.h"
#include "ui/WaveCanvas.h"

namespace dusk::test {
namespace {

using battle::StatusEffectType;
using battle::TakeDamageInfo;
using Kind = FloatingDamageText::Type;

// Checks the numbers and icons that appear over a unit when it is hit or gains a status effect.
// SetUp builds a scene with a wave canvas, a particle container and one unit, to which the shared
// combat text part is attached. Hit raises the unit's damage event and the resulting numbers are
// collected below the particle container; Effect adds to the unit's effects component and
// ShownIcon reads the icon row. The display settings, the time scale and the flag for wanted
// drawing are shared by all tests, so whatever a test changes has to be put back.
class CombatTextTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene& scene = LoadEmptyScene();
        CombatTextPart::Register();
        scene.CreateObject("WaveCanvas").AddComponent<WaveCanvas>();
        particles = &scene.CreateObject("Particles").AddComponent<ParticleManager>();
        engine::SceneObject& o = scene.CreateObject("Unit");
        // The unit stays inactive until its components are added, linked and attached, so its
        // first active frame finds it complete.
        o.SetActive(false);
        effects = &o.AddComponent<battle::StatusEffectsComponent>();
        health = &o.AddComponent<battle::TargetableComponent>();
        health->StatusEffects = effects;
        CombatTextPart::Attach(o);
        o.SetActive(true);
        unit = &o;
        RunFrames(1);
    }
    // Runs even when an ASSERT ends a test early. The freeze test, for example, can stop while the
    // time scale is still 0, which would hold up time in the tests after it.
    void TearDown() override {
        SettingsManager::SetFloatingDamageDisabled(false);
        SettingsManager::SetFloatingStatusEffectDisabled(false);
        engine::Time::SetScale(1);
        EngineTest::TearDown();
    }
    // Raises only the event, with the health component as sender, so listeners get the info
    // exactly as the test built it.
    void Hit(const TakeDamageInfo& info) { health->OnTakeDamage().Raise(health, info); }
    // Takes at most one number from each child of the container, in child order; tests with two
    // hits rely on the first hit coming first. It must not be called once the container is
    // destroyed.
    std::vector<FloatingDamageText*> Numbers() const {
        std::vector<FloatingDamageText*> out;
        for (engine::SceneObject* c : particles->object().children())
            if (auto* t = c->GetComponentInChildren<FloatingDamageText>(true)) out.push_back(t);
        return out;
    }
    void Effect(StatusEffectType type) {
        effects->AddStatusEffect(std::make_shared<battle::StatusEffect>(nullptr, type, 10.0f));
    }
    // Joins the names of all active icons, so two at once would give a string such as
    // "Status_BleedStatus_Burn" and fail the comparison. Empty means that no icon is active. The
    // state of the row itself is not looked at.
    std::string ShownIcon() const {
        std::string shown;
        for (engine::SceneObject* icon : unit->Find("StatusIcons/Icons")->children())
            if (icon->activeSelf()) shown += icon->name;
        return shown;
    }

    ParticleManager* particles = nullptr;
    battle::StatusEffectsComponent* effects = nullptr;
    battle::TargetableComponent* health = nullptr;
    engine::SceneObject* unit = nullptr;
};

// One hit and what its number must look like; name also becomes the test's suffix.
struct NumberCase {
    const char* name;
    TakeDamageInfo info;
    const char* text;
    Kind kind;
    engine::Color color;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }
class NumberKinds : public CombatTextTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberKinds, ShowTheMagnitudeInTheKindsColourAtTheKindsPlace) {
    const NumberCase& c = GetParam();
    Hit(c.info);
    ASSERT_EQ(Numbers().size(), 1u);
    FloatingDamageText& n = *Numbers()[0];
    EXPECT_EQ(n.Text->text, c.text);
    EXPECT_EQ(n.TextType, c.kind);
    EXPECT_EQ(n.Text->color, c.color);
    // No frame runs between the hit and these checks, so the position is still the one the number
    // was made at.
    const engine::Vec3 offset = n.Offset(c.kind);
    const engine::Vec3 at = n.transform().localPosition();
    const float dx = at.x - offset.x, dy = at.y - offset.y;
    // Compares squared distances, which saves the root; the extra 1 is slack in squared units.
    EXPECT_LE(dx * dx + dy * dy, n.RandomRadius * n.RandomRadius + 1) << "within the random disc";
}

// The critical flag is set after construction; the other arguments match the plain hits in the
// tests below, so only the flag and the amount can make a difference.
TakeDamageInfo Critical(double amount) {
    TakeDamageInfo info(nullptr, amount, 0, true, true);
    info.isCritical = true;
    return info;
}

// The sign chooses the kind but is not shown: -250 gives "250" in green as a heal. A stun tick has
// no kind of its own and falls back to white damage, and a critical hit is also of the damage
// kind, differing here by its colour.
INSTANTIATE_TEST_SUITE_P(
    Hits, NumberKinds,
    ::testing::Values(
        NumberCase{"Heal250", TakeDamageInfo(nullptr, -250, true), "250", Kind::Heal, {0, 1, 0, 1}},
        NumberCase{"Bleed12",
                   TakeDamageInfo(nullptr, 12, StatusEffectType::Bleed),
                   "12",
                   Kind::Bleed,
                   {1, 0, 0, 1}},
        NumberCase{"Burn7",
                   TakeDamageInfo(nullptr, 7, StatusEffectType::Burn),
                   "7",
                   Kind::Burn,
                   {1, 128.0f / 255, 0, 1}},
        NumberCase{"StunTickIsDamage",
                   TakeDamageInfo(nullptr, 5, StatusEffectType::Stunned),
                   "5",
                   Kind::Damage,
                   {1, 1, 1, 1}},
        NumberCase{
            "Critical", Critical(40), "40", Kind::Damage, {1, 0.92156863f, 0.015686275f, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CombatTextTest, NoNumberIsMadeWhileNothingIsDrawn) {
    // Reads the flag when constructed, before the test changes it, and puts it back on every way
    // out of the test.
    struct Restore {
        bool was = engine::DrawList::wanted();
        ~Restore() { engine::DrawList::SetWanted(was); }
    } restore;
    engine::DrawList::SetWanted(false);
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    Hit(Critical(40));
    EXPECT_TRUE(Numbers().empty());
    engine::DrawList::SetWanted(true);
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    // One number and not three: the two hits made while nothing was drawn are dropped, not kept
    // for later.
    EXPECT_EQ(Numbers().size(), 1u) << "numbers come again once frames are drawn";
}

TEST_F(CombatTextTest, ACriticalIsBoldLargerAndDrawnAboveNormalNumbers) {
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    Hit(Critical(40));
    ASSERT_EQ(Numbers().size(), 2u);
    FloatingDamageText& normal = *Numbers()[0];
    FloatingDamageText& critical = *Numbers()[1];
    EXPECT_EQ(critical.Text->fontStyle, engine::kFontBold);
    EXPECT_EQ(normal.Text->fontStyle, engine::kFontNormal);
    // Compares with the normal number instead of a fixed size, so the base scale can change
    // without touching this test.
    EXPECT_FLOAT_EQ(critical._scale.x, normal._scale.x * 1.5f);
    EXPECT_GT(critical.object().GetComponentInParent<engine::ui::Canvas>()->sortingOrder,
              normal.object().GetComponentInParent<engine::ui::Canvas>()->sortingOrder);
}

TEST_F(CombatTextTest, NoNumberForAZeroHitOrWithTheSettingOff) {
    Hit(TakeDamageInfo(nullptr, 0, 0, true, true));
    EXPECT_TRUE(Numbers().empty()) << "an invulnerable target's hit";
    SettingsManager::SetFloatingDamageDisabled(true);
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    EXPECT_TRUE(Numbers().empty());
    SettingsManager::SetFloatingDamageDisabled(false);
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    // Again one and not two, as the hit made with the setting off does not come back.
    EXPECT_EQ(Numbers().size(), 1u) << "from the next hit on";
}

TEST_F(CombatTextTest, ANumberFreezesAtTimeScaleZeroAndGoesAfterItsLife) {
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    RunFrames(3);
    engine::Time::SetScale(0);
    // Four times the 30 frames that end the number below, so one that ran on real time would be
    // long gone.
    RunFrames(120);
    ASSERT_EQ(Numbers().size(), 1u) << "frozen with the battle";
    engine::Time::SetScale(1);
    RunFrames(30);  // 0.4 s of life
    EXPECT_TRUE(Numbers().empty());
}

// The icon is checked straight after each change with no frame in between, so the row has to react
// to the change itself. Burn is added after bleed and still replaces it, which shows that priority
// decides and not the order of adding.
TEST_F(CombatTextTest, TheFirstTrackedEffectShowsAndStatChangesAloneShowNone) {
    Effect(StatusEffectType::Stat);
    EXPECT_EQ(ShownIcon(), "");
    Effect(StatusEffectType::Bleed);
    EXPECT_EQ(ShownIcon(), "Status_Bleed");
    Effect(StatusEffectType::Burn);
    EXPECT_EQ(ShownIcon(), "Status_Burn") << "burn comes before bleed";
    // The last effect in the list is the burn, as it was added last.
    effects->RemoveEffect(effects->StatusEffects().back().get());
    EXPECT_EQ(ShownIcon(), "Status_Bleed") << "the burn ended";
}

TEST_F(CombatTextTest, TheIconRowHidesEveryFrameWhileItsSettingIsOff) {
    Effect(StatusEffectType::Stunned);
    engine::SceneObject* row = unit->Find("StatusIcons/Icons");
    SettingsManager::SetFloatingStatusEffectDisabled(true);
    RunFrames(1);
    EXPECT_FALSE(row->activeSelf());
    // Switches the row on behind the setting's back: a row hidden only at the moment the setting
    // changes would stay visible here.
    row->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(row->activeSelf()) << "whatever else shows it";
    SettingsManager::SetFloatingStatusEffectDisabled(false);
    RunFrames(1);
    EXPECT_TRUE(row->activeSelf());
}

TEST_F(CombatTextTest, WithoutAParticleContainerNumbersGoToTheSceneRoot) {
    engine::Engine::Destroy(particles->object());
    // Lets the destruction take effect before the hit. From here on particles must not be used, so
    // the number is searched for in the whole scene instead of through Numbers.
    RunFrames(1);
    Hit(TakeDamageInfo(nullptr, 10, 0, true, true));
    EXPECT_NE(engine::Engine::FindObjectOfType<FloatingDamageText>(true), nullptr);
}

}  // namespace
}  // namespace dusk::test
