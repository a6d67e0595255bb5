// The necromancer on the armory page, played through the game: a new player's figure (tier 1),
// the figure after buying tier 3 of every slot, the figure in the founder's skin, and the
// wardrobe popup opened from its button. Written to $DUSK_SHOT_DIR (or the temporary folder)
// as figure_tier1.png, figure_tier3.png, figure_skin.png and wardrobe_popup.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "inventory/CharacterController.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobePopup.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

class ArmoryFigureScreenshot : public GameRunTest {
  protected:
    static constexpr const char* kPanel = "HomeCanvas/Pages/Content/ArmoryPage/NecromancerPanel";

    void Shot(const char* name) { ::dusk::test::SaveShot(*display, name, 10000); }
    static std::string Part(const char* name) {
        return Get<engine::ui::Image>(std::string(kPanel) + "/Character/" + name).sprite();
    }
};

TEST_F(ArmoryFigureScreenshot, TiersSkinAndWardrobe) {
    Start(true);
    ASSERT_TRUE(RunUntil([] { return CharacterController::IsReady(); }));
    Tab(HomeScreen::kArmoryPage).SetIsOn(true);
    RunFor(0.5);
    Get<engine::ui::Toggle>("HomeCanvas/Pages/Content/ArmoryPage/NecromancerTab").SetIsOn(true);
    RunFor(0.5);
    EXPECT_EQ(Part("Face"), "GearFace1");
    Shot("figure_tier1.png");

    CharacterController& gear = *CharacterController::Instance();
    gear.SetHeadTier(3, false);
    gear.SetBodyTier(3, false);
    gear.SetStaffTier(3, false);
    RunFor(1);
    EXPECT_EQ(Part("Robe"), "GearRobe1") << "a bought tier shows 2.2 seconds later";
    RunFor(1.5);
    EXPECT_EQ(Part("Face"), "GearFace3");
    EXPECT_EQ(Part("Robe"), "GearRobe3");
    EXPECT_EQ(Part("Staff"), "GearStaff3");
    EXPECT_NEAR(CharacterController::EquipmentModifier(), 1.1 * 1.12 * 1.12 * 1.14 * 1.15 * 1.17,
                1e-9);
    Shot("figure_tier3.png");

    WardrobeSkin& founder = engine::Resources::Load<WardrobeSkin>("Wardrobe/Skins/Founder's Skin");
    WardrobeManager::UnlockSkin(&founder, true);
    WardrobeManager::SelectSkin(&founder);
    RunFor(0.2);
    EXPECT_EQ(Part("Face"), "GearFaceFounder");
    EXPECT_EQ(Part("Staff"), "GearStaffFounder");
    Shot("figure_skin.png");

    Get<engine::ui::Button>(std::string(kPanel) + "/Wardrobe").Submit();
    RunFor(0.5);
    ASSERT_NE(WardrobePopup::Instance(), nullptr);
    EXPECT_TRUE(WardrobePopup::Instance()->isActive());
    Shot("wardrobe_popup.png");
    // The necromancer's default tile chooses it again; the figure takes the third tier's look.
    Get<engine::ui::Button>("HomeCanvas/HomePopups/WardrobePopup/Window/Necromancer").Submit();
    RunFor(0.2);
    EXPECT_EQ(Part("Face"), "GearFace3");
    Get<engine::ui::Button>("HomeCanvas/HomePopups/WardrobePopup/Window/Close").Submit();
    RunFor(0.5);
    EXPECT_FALSE(WardrobePopup::Instance()->isActive());
}

// A seasonal skin's keepsake stands at the figure's feet only while that skin is worn.
TEST_F(ArmoryFigureScreenshot, TheWornSeasonalSkinsKeepsakeStandsAtTheFeet) {
    Start(true);
    ASSERT_TRUE(RunUntil([] { return CharacterController::IsReady(); }));
    Tab(HomeScreen::kArmoryPage).SetIsOn(true);
    Get<engine::ui::Toggle>("HomeCanvas/Pages/Content/ArmoryPage/NecromancerTab").SetIsOn(true);
    RunFor(0.5);
    const auto shown = [](const char* keepsake) {
        return Get<engine::ui::Image>(std::string(kPanel) + "/Character/" + keepsake).enabled();
    };
    EXPECT_FALSE(shown("HalloweenKeepsake"));
    EXPECT_FALSE(shown("ChristmasKeepsake"));

    WardrobeSkin& halloween =
        engine::Resources::Load<WardrobeSkin>("Wardrobe/Skins/Halloween Necromancer");
    WardrobeManager::UnlockSkin(&halloween, true);
    WardrobeManager::SelectSkin(&halloween);
    RunFor(0.2);
    EXPECT_TRUE(shown("HalloweenKeepsake"));
    EXPECT_FALSE(shown("ChristmasKeepsake"));
    Shot("figure_halloween.png");

    WardrobeManager::SelectSkin(WardrobeManager::GetDefaultSkin(WardrobeCharacter::Necromancer));
    RunFor(0.2);
    EXPECT_FALSE(shown("HalloweenKeepsake")) << "gone with its skin";
}

}  // namespace
}  // namespace dusk::test
