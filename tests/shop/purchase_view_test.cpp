// The celebration after a purchase: its timeline, the backdrop that closes it only at the end,
// and the character's visibility put back when it hides.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/PurchaseView.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

// Drives the celebration frame by frame on a scene built by hand, then reads back scales, text,
// visibility and the backdrop's interactable flag. The fixture wires the view while its root is
// inactive, so a test starts the timeline itself by activating the root. One test lets the
// timeline run out before hiding the root; the other hides it midway and shows it again.
class PurchaseViewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Scene& scene = LoadEmptyScene();
        root = &scene.CreateObject("PurchaseView");
        root->SetActive(false);
        backdrop = &root->AddComponent<engine::ui::Button>();
        view = &root->AddComponent<PurchaseView>();
        view->Character = &scene.CreateObject("Character");
        // Hidden from the start, so the check after hiding can tell that the earlier state was put
        // back.
        view->Character->SetActive(false);
        view->Background = &root->CreateChild("Background");
        view->OverlayEffect = &root->CreateChild("Overlay");
        view->Congratulations = &root->CreateChild("Congratulations");
        view->DescriptionTMP = &root->CreateChild("Description").AddComponent<engine::ui::Label>();
    }
    static float Scale(const engine::Ref<engine::SceneObject>& o) {
        return o->transform().localScale().x;
    }
    engine::SceneObject* root = nullptr;
    engine::ui::Button* backdrop = nullptr;
    PurchaseView* view = nullptr;
};

TEST_F(PurchaseViewTest, TheOverlayFlashesThenTheTextGrowsInAndOnlyThenTheBackdropCloses) {
    root->SetActive(true);
    view->DescriptionTMP->text = "500 Blood";
    RunFrames(1);
    EXPECT_TRUE(view->Character->activeSelf());
    EXPECT_FALSE(backdrop->interactable);
    EXPECT_EQ(Scale(view->Congratulations), 0);
    // With the frame above this makes 127 frames, about 2.1 s at sixty a second; the later steps
    // add up to 151 and 181.
    RunFrames(126);  // 2.1 s
    EXPECT_GT(Scale(view->OverlayEffect), 0) << "the flash";
    RunFrames(24);  // 2.5 s
    EXPECT_LT(Scale(view->OverlayEffect), 0.05f);
    EXPECT_GT(Scale(view->Congratulations), 1.0f) << "overshooting to 1.1";
    EXPECT_FALSE(backdrop->interactable);
    RunFrames(30);  // 3.0 s
    EXPECT_FLOAT_EQ(Scale(view->Congratulations), 1);
    EXPECT_TRUE(backdrop->interactable);

    root->SetActive(false);
    EXPECT_FALSE(view->Character->activeSelf()) << "hidden as it was found";
    EXPECT_EQ(view->DescriptionTMP->text, "");
    EXPECT_EQ(Scale(view->Congratulations), 0);
}

TEST_F(PurchaseViewTest, HiddenMidwayItStopsAndLeavesTheBackdropPressable) {
    root->SetActive(true);
    // About 2.2 s: the flash is showing and the backdrop is still locked, so hiding has to undo
    // both.
    RunFrames(130);
    root->SetActive(false);
    EXPECT_TRUE(backdrop->interactable);
    EXPECT_EQ(Scale(view->OverlayEffect), 0);
    root->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(backdrop->interactable) << "a new showing starts over";
}

}  // namespace
}  // namespace dusk::test
