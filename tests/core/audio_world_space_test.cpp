// World sounds fall silent while a full-screen page covers the battlefield.
#include "core/audio/WorldSpaceAudioSource.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"
#include "ui/GUIManager.h"

namespace dusk::test {
namespace {

using engine::ui::Toggle;

class WorldSoundTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = &LoadEmptyScene();
    }
    // A GUI manager with `tabs` menu toggles; the campaign tab (index 2) is on.
    GUIManager& Gui(int tabs) {
        auto& root = scene->CreateObject("GUI");
        auto& gui = root.AddComponent<GUIManager>();
        for (int i = 0; i < tabs; ++i) {
            auto& t = root.CreateChild("Tab" + std::to_string(i)).AddComponent<Toggle>();
            t.SetIsOnWithoutNotify(i == 2);
            gui.MenuToggles.push_back(t);
        }
        return gui;
    }
    engine::AudioSource& WorldSound() {
        auto& o = scene->CreateObject("Torch");
        auto& source = o.AddComponent<engine::AudioSource>();
        o.AddComponent<WorldSpaceAudioSource>();
        return source;
    }
    engine::Scene* scene = nullptr;
};

TEST_F(WorldSoundTest, FullscreenOnlyWhileTheCampaignTabExistsAndIsOff) {
    EXPECT_FALSE(GUIManager::IsFullscreen()) << "no manager";
    struct Case {
        const char* name;
        int tabs;
        bool campaignOn, destroyCampaign, fullscreen;
    };
    for (Case c :
         {Case{"two tabs", 2, false, false, false}, Case{"campaign on", 4, true, false, false},
          Case{"campaign off", 4, false, false, true},
          Case{"three tabs, campaign off", 3, false, false, true},
          Case{"campaign tab gone", 4, false, true, false}}) {
        SCOPED_TRACE(c.name);
        GUIManager& gui = Gui(c.tabs);
        if (c.tabs > 2) {
            Toggle& campaign = *gui.MenuToggles[2];
            campaign.SetIsOnWithoutNotify(c.campaignOn);
            if (c.destroyCampaign) engine::Engine::DestroyNow(campaign.object());
        }
        EXPECT_EQ(GUIManager::IsFullscreen(), c.fullscreen);
    }
}

TEST_F(WorldSoundTest, SilentWhileAPageCoversTheFieldAndAudibleTheFrameAfterItCloses) {
    GUIManager& gui = Gui(5);
    engine::AudioSource& sound = WorldSound();
    EXPECT_EQ(sound.volume, 1);

    gui.MenuToggles[2]->SetIsOnWithoutNotify(false);
    RunFrames(1);
    EXPECT_EQ(sound.volume, 0);
    RunFrames(3);
    EXPECT_EQ(sound.volume, 0);

    gui.MenuToggles[2]->SetIsOnWithoutNotify(true);
    RunFrames(1);
    EXPECT_EQ(sound.volume, 1);
}

TEST_F(WorldSoundTest, ASourceMadeUnderAFullscreenPageStartsSilent) {
    Gui(3).MenuToggles[2]->SetIsOnWithoutNotify(false);
    EXPECT_EQ(WorldSound().volume, 0);
}

TEST_F(WorldSoundTest, WithoutASourceNothingFails) {
    auto& o = scene->CreateObject("Silent");
    auto& world = o.AddComponent<WorldSpaceAudioSource>();
    EXPECT_FALSE(world.audioSource);
    EXPECT_NO_THROW(RunFrames(2));
}

}  // namespace
}  // namespace dusk::test
