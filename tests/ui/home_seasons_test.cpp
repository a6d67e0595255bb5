// The home screen's season looks: the moon's material and one sign per season.
#include <gtest/gtest.h>

#include <string>

#include "core/config/ThemeManager.h"
#include "engine/Resources.h"
#include "engine/fx/Material.h"
#include "engine/fx/SpriteRenderer.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

// Runs the home screen first without a ThemeManager and then with one set to Winter2, to pin both
// states of the season look. With no theme the spring sign is still on; two frames after the
// season is set, one of the six signs is active and the moon has the winter material.
class HomeSeasonsTest : public HomeTest {};

TEST_F(HomeSeasonsTest, OnlyTheSeasonsSignShowsAndTheMoonTakesItsMaterial) {
    RunFrames(3);
    EXPECT_TRUE(Object("HomeCanvas/SeasonSigns/Season_Spring").activeSelf())
        << "every sign stays until the season is known";
    auto& theme =
        engine::Scenes::Active()->CreateObject("ThemeManager").AddComponent<ThemeManager>();
    theme.current = SeasonType::Winter2;
    RunFrames(2);
    for (const char* sign : {"Season_Spring", "Season_Summer", "Season_Autumn", "Season_Winter1",
                             "Season_Winter2", "Season_Winter3"}) {
        // Five of the six signs are expected to be off, so the lookup has to return inactive
        // children too.
        engine::SceneObject* o = engine::Scenes::Active()
                                     ->FindRoot("HomeCanvas")
                                     ->Find(std::string("SeasonSigns/") + sign);
        ASSERT_NE(o, nullptr) << sign;
        EXPECT_EQ(o->activeSelf(), std::string(sign) == "Season_Winter2") << sign;
    }
    auto* moon =
        engine::Scenes::Active()->FindRoot("SkyMoon")->GetComponent<engine::SpriteRenderer>();
    // Compares addresses: the moon must hold the very instance that Load returns, not an equal
    // copy.
    EXPECT_EQ(moon->material.get(),
              &engine::Resources::Load<engine::Material>("Themes/Home/Winter"));
    EXPECT_FLOAT_EQ(moon->ResolveFloat("_MoreGlow"), 0.6f) << "the winter glow, from the asset";
}

}  // namespace
}  // namespace dusk::test
