// The sliding dropdown: it slides down when shown and up before it switches off, its two
// object lists follow it however it is hidden, and it slides silently without audio.
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "core/components/Dropdown.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui_fixture.h"

namespace dusk {
namespace {

using engine::SceneObject;

// A 200 x 80 panel at rest at (0, 0), hidden; TweenTime 0.1 s is six frames.
class DropdownTest : public test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas("Canvas");
        self = &canvas.CreateChild("Dropdown");
        self->SetActive(false);
        SceneObject& panel = self->CreateChild("Panel");
        auto& rt = engine::ui::RectOf(panel);
        rt.sizeDelta = {200, 80};
        dropdown = &self->AddComponent<Dropdown>();
        dropdown->content = &rt;
        dropdown->TweenEaseTypeUp = engine::Ease::Linear;
        shownOnly = &canvas.CreateChild("ShownOnly");
        hiddenOnly = &canvas.CreateChild("HiddenOnly");
        shownOnly->SetActive(false);
        dropdown->whenActive.emplace_back(shownOnly);
        dropdown->whenHidden.emplace_back(hiddenOnly);
        // Created (and its height measured) as a builder does, then switched off again.
        self->SetActive(true);
        self->SetActive(false);
    }
    float Y() const { return dropdown->content->anchoredPosition().y; }
    void ExpectHidden() const {
        EXPECT_FALSE(self->activeSelf());
        EXPECT_FALSE(shownOnly->activeSelf());
        EXPECT_TRUE(hiddenOnly->activeSelf());
    }
    SceneObject* self = nullptr;
    SceneObject* shownOnly = nullptr;
    SceneObject* hiddenOnly = nullptr;
    Dropdown* dropdown = nullptr;
};

TEST_F(DropdownTest, ShowSlidesDownFromOnePanelHeightAndHideSlidesUpThenSwitchesOff) {
    EXPECT_FLOAT_EQ(dropdown->height, 80);
    dropdown->Toggle();
    EXPECT_TRUE(dropdown->isActive());
    EXPECT_TRUE(shownOnly->activeSelf());
    EXPECT_FALSE(hiddenOnly->activeSelf());
    EXPECT_FLOAT_EQ(Y(), 80);
    RunFrames(3);
    EXPECT_GT(Y(), 0);
    EXPECT_LT(Y(), 80);
    RunFrames(10);
    EXPECT_FLOAT_EQ(Y(), 0);
    dropdown->Toggle();
    RunFrames(3);
    EXPECT_TRUE(self->activeSelf()) << "stays on until the slide ends";
    RunFrames(10);
    ExpectHidden();
}

TEST_F(DropdownTest, ToggleDuringTheClosingSlideStartsItAgainFromTheRestingPlace) {
    dropdown->Show();
    RunFrames(12);
    dropdown->Hide();
    RunFrames(4);
    const float partWay = Y();
    EXPECT_GT(partWay, 0);
    dropdown->Toggle();  // still active: hides again
    EXPECT_FLOAT_EQ(Y(), 0);
    RunFrames(4);
    EXPECT_TRUE(self->activeSelf()) << "a whole new slide, not the rest of the first";
    EXPECT_NEAR(Y(), partWay, 14);
    RunFrames(8);
    ExpectHidden();
}

TEST_F(DropdownTest, HidingByOtherMeansStillRestoresTheLists) {
    dropdown->Show();
    RunFrames(2);
    self->SetActive(false);  // mid-slide, by a parent screen say
    ExpectHidden();
    RunFrames(10);
    dropdown->Show();
    EXPECT_FLOAT_EQ(Y(), 80) << "a new opening slide from the top";
    RunFrames(12);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(DropdownTest, SlidesWithSoundOnlyWhenThereIsAnAudioManager) {
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    dropdown->Toggle();
    RunFrames(12);
    dropdown->Toggle();
    RunFrames(12);
    ExpectHidden();
    AudioManager::Build(scene->CreateObject("AudioManager"));
    engine::AudioSource& general = *AudioManager::Instance()->GeneralGUISource;
    dropdown->Show();
    EXPECT_EQ(general.voiceCount(), 1);
    general.Stop();
    RunFrames(12);
    dropdown->Hide();
    EXPECT_EQ(general.voiceCount(), 1);
}

}  // namespace
}  // namespace dusk
