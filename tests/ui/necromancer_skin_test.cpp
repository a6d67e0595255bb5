// The battle necromancer wears its skin: the Halloween skin's hood sits on it only while that
// skin is worn, and its animation is redrawn in the worn skin's sheet.
#include <gtest/gtest.h>

#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/fx/SpriteRenderer.h"
#include "inventory/ReskinAnimation.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

TEST_F(GameRunTest, TheBattleNecromancerWearsTheHalloweenHoodOnlyWithItsSkin) {
    Start(true);
    engine::SceneObject& necromancer =
        engine::Prefabs::Instantiate("battle/Necromancer", *engine::Scenes::Active());
    EXPECT_NE(necromancer.GetComponent<ReskinAnimation>(), nullptr);
    engine::SceneObject* hood = necromancer.Find("SeasonalHood");
    ASSERT_NE(hood, nullptr);
    const auto* sprite = hood->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    RunFor(0.1);
    EXPECT_FALSE(sprite->enabled()) << "the default skin has no hood over it";

    WardrobeSkin& halloween =
        engine::Resources::Load<WardrobeSkin>("Wardrobe/Skins/Halloween Necromancer");
    WardrobeManager::UnlockSkin(&halloween, true);
    WardrobeManager::SelectSkin(&halloween);
    RunFor(0.1);
    EXPECT_TRUE(sprite->enabled());

    WardrobeManager::SelectSkin(WardrobeManager::GetDefaultSkin(WardrobeCharacter::Necromancer));
    RunFor(0.1);
    EXPECT_FALSE(sprite->enabled());
}

}  // namespace
}  // namespace dusk::test
