// A skin's decoration: shown while its skin is the active one, the disable target the reverse.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "inventory/EventAsset.h"
#include "tests/inventory/WardrobeFixture.h"

namespace dusk::test {
namespace {

// Checks that a decoration follows the skin selection: its image is enabled and its DisableTarget
// off while its own skin is the active one, and the other way round once another skin is selected.
class EventAssetTest : public WardrobeTest {};

TEST_F(EventAssetTest, TheDefaultSkinsDecorationHidesOnceAnotherSkinIsChosen) {
    LoadEmptyScene();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Decoration");
    auto& image = o.AddComponent<engine::ui::Image>();
    engine::SceneObject& reverse = engine::Scenes::Active()->CreateObject("Plain");
    auto& asset = o.AddComponent<EventAsset>();
    asset.skin = Skin(Who::Necromancer, "Default");
    asset.DisableTarget = &reverse;
    RunFrames(2);
    EXPECT_TRUE(image.enabled()) << "no skin chosen: the default is active";
    EXPECT_FALSE(reverse.activeSelf());

    WardrobeSkin* founder = Skin(Who::Necromancer, "Founder");
    WardrobeManager::UnlockSkin(founder, false);
    WardrobeManager::SelectSkin(founder);
    // No frame runs between SelectSkin and this check, so the switch has to come with the
    // selection itself and not with a later per-frame update. The same check after RunFrames(1)
    // shows that a frame does not undo it.
    EXPECT_FALSE(image.enabled()) << "at once, on the change";
    EXPECT_TRUE(reverse.activeSelf());
    EXPECT_TRUE(o.activeSelf()) << "an image is switched, not its object";
    RunFrames(1);
    EXPECT_FALSE(image.enabled());

    WardrobeManager::SelectSkin(Skin(Who::Necromancer, "Default"));
    RunFrames(1);
    EXPECT_TRUE(image.enabled());
    EXPECT_FALSE(reverse.activeSelf());
}

TEST_F(EventAssetTest, WithoutASkinItHidesItself) {
    LoadEmptyScene();
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Decoration");
    // With neither a skin nor an image, the object itself goes inactive.
    o.AddComponent<EventAsset>();
    RunFrames(1);
    EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace dusk::test
