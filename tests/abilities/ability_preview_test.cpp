// The ability preview row and popup over the authored minion lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/preview/AbilityPreviewButton.h"
#include "abilities/preview/AbilityPreviewList.h"
#include "abilities/preview/AbilityPreviewPopup.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

class AbilityPreviewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registers a bare button under a test name, so the list can build its row without the
        // authored view. The factory links the button to the view itself, as the tests press it
        // through `view.button`.
        engine::Prefabs::Register("test/PreviewButton", [](engine::SceneObject& o) {
            auto& view = o.AddComponent<AbilityPreviewButton>();
            view.button = &o.AddComponent<engine::ui::Button>();
        });
        engine::Scene& scene = LoadEmptyScene();
        auto& root = scene.CreateObject("Preview");
        list = &root.AddComponent<AbilityPreviewList>();
        list->abilityTemplate = "test/PreviewButton";
        list->container = &root.CreateChild("Row");
        auto& box = root.CreateChild("Popup");
        popup = &box.AddComponent<AbilityPreviewPopup>();
        popup->titleText = &box.CreateChild("Title").AddComponent<engine::ui::Label>();
        list->popup = popup;
        RunFrames(1);
    }
    // Reads the titles in the order of the container's children, which is the order on screen, and
    // skips children that are not preview buttons.
    std::vector<std::string> Row() const {
        std::vector<std::string> out;
        for (engine::SceneObject* c : list->container->children())
            if (auto* b = c->GetComponent<AbilityPreviewButton>()) out.push_back(b->ability->title);
        return out;
    }
    AbilityPreviewButton* Button(size_t i) const {
        return list->container->children().at(i)->GetComponent<AbilityPreviewButton>();
    }
    AbilityPreviewList* list = nullptr;
    AbilityPreviewPopup* popup = nullptr;
};

// No frame runs between the calls, so the old buttons must have left the container by the time
// `SetData` returns. Removing them at the end of a frame would leave the titles of both types in
// the row.
TEST_F(AbilityPreviewTest, ASecondTypeReplacesTheFirstsButtonsAtOnce) {
    list->SetData(GeneratorType::WitchDoctor);
    list->SetData(GeneratorType::Ghoul);
    EXPECT_EQ(Row(), (std::vector<std::string>{"Normal Attack", "Frenzy", "Swipe"}));
    list->SetData(GeneratorType::None);  // no list
    EXPECT_TRUE(Row().empty());
}

TEST_F(AbilityPreviewTest, AnExcludedAbilityGetsNoButtonAndTheRestKeepTheirOrder) {
    // Index 1 of the WitchDoctor's list is Heal, which stands between Normal Attack and Chain
    // Heal. Its absence from the middle shows that the rest close up without changing places.
    auto* manager = abilities::MinionAbilitiesConfigurationManager::Instance();
    manager->ExcludeFromPreview = {manager->GetByType(GeneratorType::WitchDoctor)->abilities[1]};
    list->SetData(GeneratorType::WitchDoctor);
    EXPECT_EQ(Row(), (std::vector<std::string>{"Normal Attack", "Chain Heal", "Magic Mushrooms",
                                               "Soul Link"}));
}

TEST_F(AbilityPreviewTest, ThePopupStartsClosedAndShowsTheLastIconPressed) {
    EXPECT_FALSE(popup->object().activeSelf());
    list->SetData(GeneratorType::WitchDoctor);
    // The click event is raised directly, without any pointer input. The second press comes while
    // the popup is already open, so it has to replace the content and must not close the popup.
    Button(0)->button->onClick.Raise();
    Button(1)->button->onClick.Raise();
    EXPECT_TRUE(popup->object().activeSelf());
    EXPECT_EQ(popup->ability->title, "Heal");
    EXPECT_EQ(popup->type, GeneratorType::WitchDoctor);
    EXPECT_EQ(popup->titleText->text, "Heal");
}

}  // namespace
}  // namespace dusk::test
