// The shield of an invulnerable unit: it fades in and out with the invulnerability, glows on
// hits while shown, and the sprite shader draws both values.
#include <gtest/gtest.h>

#include <memory>

#include "abilities/effects/StatusEffect.h"
#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/ShieldControllerV2.h"
#include "battle/units/BattleNecromancerController.h"
#include "engine/Prefabs.h"
#include "engine/fx/SpriteRenderer.h"
#include "tests/battle/Arena.h"

namespace dusk::test {
namespace {

using combat_v2::ShieldControllerV2;

// Checks the shield controller on a necromancer in a battle arena, and the colour a sprite
// renderer works out from its property block. The shield sits under the necromancer and follows
// its status effects and hits; the tests change those, run frames of 0.05 s and read opacity and
// glow back from the block. The colour cases need no arena: they load a scene of their own, set
// the shader values by hand and compare the result.
class ShieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        arena = std::make_unique<Arena>(3);
        auto* context = battle::BattleManager::Context();
        context->ReloadMinions();
        combat_v2::CombatContextProvider::SetContext(context);
        engine::Prefabs::Instantiate("battle/Necromancer", {0, 0, 0}, 0);
        Frames(2);
        necro = battle::BattleNecromancerController::Instance();
        // A fatal failure in SetUp also skips the test body, so no test runs on with a null
        // necromancer.
        ASSERT_NE(necro, nullptr);
        engine::SceneObject& o = necro->object().CreateChild("Shield");
        // Stays inactive until the shield has its two references, so that it does not start
        // without them.
        o.SetActive(false);
        sprite = &o.AddComponent<engine::SpriteRenderer>();
        sprite->color = engine::Color(0.2f, 0.4f, 0.6f, 1);
        engine::MaterialPropertyBlock block;
        block.SetFloat("_HP", 0.7f);  // another value of the renderer, which must stay
        sprite->SetPropertyBlock(block);
        shield = &o.AddComponent<ShieldControllerV2>();
        shield->statusEffectsComponent = necro->Health()->StatusEffects.get();
        shield->health = necro->Health();
        o.SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        // The arena goes first, while the engine it was built on still holds its state.
        arena.reset();
        engine::Engine::Get().Reset();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(0.05);
    }
    float Value(std::string_view name) const {
        engine::MaterialPropertyBlock block;
        sprite->GetPropertyBlock(block);
        // The fallback of -1 tells a value that was never written from one written as 0.
        return block.GetFloat(name, -1);
    }
    void Invulnerable(float seconds) {
        necro->Health()->UpdateEffect(std::make_shared<battle::StatusEffect>(
            battle::EffectOrigin(necro->Health()), battle::StatusEffectType::Invulnerable,
            seconds));
    }
    void Hit() {
        // Neither dodgeable nor blockable, so those two defences cannot swallow the blow.
        battle::TakeDamageInfo blow(nullptr, 1, 0, false, false);
        necro->Health()->TakeDamage(blow);
    }

    std::unique_ptr<Arena> arena;
    battle::BattleNecromancerController* necro = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ShieldControllerV2* shield = nullptr;
};

TEST_F(ShieldTest, FadesInWithTheInvulnerabilityAndOutAfterIt) {
    EXPECT_FALSE(shield->active);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kTransparency), 0);
    Invulnerable(2);
    EXPECT_TRUE(shield->active);
    Frames(5);  // 0.25 s of the 0.5 s fade
    EXPECT_NEAR(Value(ShieldControllerV2::kTransparency), 0.5f, 0.01f);
    // Eleven frames in all, 0.55 s, just past the end of the fade.
    Frames(6);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kTransparency), 1);
    EXPECT_FLOAT_EQ(Value("_HP"), 0.7f) << "the other values stay";

    // Another change that keeps it invulnerable starts no second fade.
    Invulnerable(2);
    // Raised by hand as well, since listeners hear of changes that leave the invulnerability as it
    // was. A restarted fade would show about 0.1 after the next frame instead of 1.
    shield->statusEffectsComponent->StatusEffectsChanged.Raise();
    Frames(1);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kTransparency), 1);

    // Three seconds cover the two of the refreshed effect and the half second of fading out.
    Frames(60);  // the effect has run out and the fade out is over
    EXPECT_FALSE(shield->active);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kTransparency), 0);
}

TEST_F(ShieldTest, GlowsOnHitsOnlyWhileShown) {
    Hit();
    Frames(1);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kMoreGlow), -1) << "no glow without the shield";
    Invulnerable(5);
    // 0.6 s, so the shield is fully shown before the blow.
    Frames(12);
    Hit();
    Frames(2);  // 0.1 s: the top of the 0.25 s pulse is at 0.125 s
    // The glow rises evenly to its top: 0.1 / 0.125 = 0.8. Four more frames make 0.3 s, past the
    // end of the pulse.
    EXPECT_NEAR(Value(ShieldControllerV2::kMoreGlow), 0.8f, 0.01f);
    Frames(4);
    EXPECT_FLOAT_EQ(Value(ShieldControllerV2::kMoreGlow), 0);
}

// What the sprite shader draws: the tint faded by both opacities and lifted by the glow.
struct ShadeCase {
    const char* name;
    // A negative number means the property is left out of the block, so the renderer has to use
    // its own default.
    float opacity, transparency, glow;
    engine::Color expected;
};
void PrintTo(const ShadeCase& c, std::ostream* os) { *os << c.name; }

class SpriteShadeTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(SpriteShadeTest, ResolvesTheShaderValues) {
    const ShadeCase& c = GetParam();
    engine::Engine::Get().Reset();
    engine::Scenes::Register(0, "Shade", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    auto& sprite =
        engine::Scenes::Active()->CreateObject("Sprite").AddComponent<engine::SpriteRenderer>();
    sprite.color = engine::Color(0.2f, 0.4f, 0.6f, 1);
    engine::MaterialPropertyBlock block;
    if (c.opacity >= 0) block.SetFloat("_Opacity", c.opacity);
    if (c.transparency >= 0) block.SetFloat("_Transparency", c.transparency);
    if (c.glow >= 0) block.SetFloat("_MoreGlow", c.glow);
    sprite.SetPropertyBlock(block);
    const engine::Color got = sprite.ShadedColor();
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteShadeTest,
    ::testing::Values(ShadeCase{"NothingSet", -1, -1, -1, {0.2f, 0.4f, 0.6f, 1}},
                      ShadeCase{"HalfTransparent", -1, 0.5f, -1, {0.2f, 0.4f, 0.6f, 0.5f}},
                      ShadeCase{"BothFades", 0.5f, 0.5f, -1, {0.2f, 0.4f, 0.6f, 0.25f}},
                      ShadeCase{"HalfGlow", -1, -1, 0.5f, {0.6f, 0.7f, 0.8f, 1}},
                      ShadeCase{"FullGlowIsWhite", -1, 1, 1, {1, 1, 1, 1}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk::test
