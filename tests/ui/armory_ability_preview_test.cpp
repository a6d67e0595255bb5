// The shown minion's ability row in the armory's upgrade view: it follows the card shown, and
// a tap on an icon opens the popup with that ability. The picture of the WitchDoctor's row
// with its popup open goes to $DUSK_SHOT_DIR (or the temporary folder).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "abilities/AbilityHelper.h"
#include "abilities/preview/AbilityPreviewList.h"
#include "abilities/preview/AbilityPreviewPopup.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "engine/Display.h"
#include "engine/fx/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Label.h"
#include "tests/support/Screenshot.h"
#include "tests/ui/ArmoryFixture.h"

namespace dusk::test {
namespace {

constexpr const char* kRow = "Canvas/Armory/ArmoryUpgradeView/AbilityPreview";
constexpr const char* kPopup = "Canvas/Armory/ArmoryUpgradeView/AbilityPreviewPopup/Window";

class ArmoryAbilityPreviewTest : public ArmoryTest {
  protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            if (script) script->Step(frame);
            display->PumpEvents();
            engine::Engine::Get().Frame(display->NextDelta());
            display->Present();
        }
    }
    void Tap(const std::string& path) {
        ASSERT_NE(engine::InputScript::FindPath(path), nullptr) << path;
        script = engine::InputScript::Parse("tap-object " + path);
        frame = 0;
        Frames(3);
    }
    static size_t Shown(GeneratorType type) {
        const auto& config = *abilities::MinionAbilitiesConfigurationManager::Instance();
        size_t n = 0;
        for (const auto* a : config.GetByType(type)->abilities)
            n += config.ExcludedFromPreview(a) ? 0 : 1;
        return n;
    }
    engine::SceneObject& Row() { return *engine::InputScript::FindPath(kRow); }

    std::unique_ptr<engine::Display> display = engine::MakeHeadlessDisplay(1.0 / 60.0);
    std::optional<engine::InputScript> script;
    uint64_t frame = 0;
};

TEST_F(ArmoryAbilityPreviewTest, TheRowFollowsTheShownCardAndAnIconOpensItsAbility) {
    Open(AddCard("Drinker", 6, 55));
    Frames(2);
    ASSERT_NE(engine::InputScript::FindPath(kRow), nullptr);
    EXPECT_EQ(Row().childCount(), Shown(GeneratorType::Drinker));
    auto* popup = engine::InputScript::FindPath(kPopup);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->activeInTree());

    const std::string second = Row().child(1).name;
    Tap(std::string(kRow) + "/" + second);
    ASSERT_TRUE(popup->activeInTree());
    const auto* shown = popup->GetComponent<AbilityPreviewPopup>();
    ASSERT_NE(shown->ability, nullptr);
    EXPECT_EQ(shown->titleText->text,
              AbilityHelper::TranslateTitle(GeneratorType::Drinker, *shown->ability));
    EXPECT_NE(shown->ability->title, "Normal Attack");  // the second icon, not the first

    Tap(std::string(kPopup) + "/Close");
    EXPECT_FALSE(popup->activeInTree());
    Open(AddCard("Ghost", 1, 4));
    Frames(2);
    EXPECT_EQ(Row().childCount(), Shown(GeneratorType::Ghost));
}

TEST_F(ArmoryAbilityPreviewTest, WitchDoctorsRowWithThePopupOpen) {
    engine::Scenes::Active()
        ->CreateObject("Camera")
        .AddComponent<engine::Camera>()
        .backgroundColor = engine::Color::FromBytes(24, 16, 36);
    // The test cards hold no WitchDoctor: the view's row is shown for the type itself.
    Open(AddCard("Wraith", 3, 27));
    view->AbilityPreview.As<AbilityPreviewList>()->SetData(GeneratorType::WitchDoctor);
    Frames(3);
    ASSERT_EQ(Row().childCount(), Shown(GeneratorType::WitchDoctor));
    Tap(std::string(kRow) + "/" + Row().child(1).name);
    const auto* popup = engine::InputScript::FindPath(kPopup)->GetComponent<AbilityPreviewPopup>();
    ASSERT_TRUE(popup->object().activeInTree());
    EXPECT_EQ(popup->ability->title, "Heal");
    Frames(30);  // the popup's bounce settles
    SaveShot(*display, "armory_witchdoctor_abilities.png", 10000);
}

}  // namespace
}  // namespace dusk::test
