// The login and account views: the connecting dots, the player id label, and the upload and
// link buttons of the main scene.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "online/CloudOverrideHandler.h"
#include "online/LinkSocialButton.h"
#include "online/LoginConnectView.h"
#include "online/PlayfabUserView.h"
#include "online/UploadCloudSaveButton.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using play_fab::OperationState;

class Host : public engine::Behaviour {};

class ViewsTest : public OnlineTest {
  protected:
    // An object of scene `index`, loaded beside the boot scene.
    static engine::SceneObject& InScene(int index, const std::string& name) {
        if (!engine::Scenes::ByBuildIndex(index)) {
            engine::Scenes::Load(index, engine::LoadMode::Additive);
            RunFrames(1);
        }
        return engine::Scenes::ByBuildIndex(index)->CreateObject(name);
    }
    static engine::ui::Label& AddLabel(engine::SceneObject& o) {
        return o.AddComponent<engine::ui::Label>();
    }
};

TEST_F(ViewsTest, TheConnectingDotsShowOneThreeAndFiveInTurn) {
    engine::SceneObject& o = InScene(0, "Connect");
    o.SetActive(false);
    auto& view = o.AddComponent<LoginConnectView>();
    view.LoadingDots = AddLabel(o);
    o.SetActive(true);
    std::vector<std::string> seen;
    for (int step = 0; step < 4; ++step) {
        seen.push_back(view.LoadingDots->text);
        RunFrames(static_cast<int>(view.UpdateDelay * 60));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{".", "...", ".....", "."}));
}

TEST_F(ViewsTest, TheIdLabelIsEmptyWithoutALogin) {
    engine::SceneObject& o = InScene(0, "UserId");
    auto& view = o.AddComponent<PlayfabUserView>();
    view.userIdTMP = AddLabel(o);
    RunFrames(1);
    EXPECT_EQ(view.userIdTMP->text, "");
    ASSERT_TRUE(LogIn(false, false));
    RunFrames(1);
    EXPECT_EQ(view.userIdTMP->text, "ID: " + Auth().PlayFabId());
    play_fab::PlayFabManager::Instance()->ForgetAllCredentials();  // as a background timeout does
    RunFrames(1);
    EXPECT_EQ(view.userIdTMP->text, "");
}

TEST_F(ViewsTest, TheUploadButtonLivesInTheMainSceneAndWaitsForTheUpload) {
    engine::SceneObject& elsewhere = InScene(0, "Upload");
    elsewhere.AddComponent<engine::ui::Button>();
    elsewhere.AddComponent<play_fab::UploadCloudSaveButton>();
    engine::SceneObject& main = InScene(1, "Upload");
    auto& button = main.AddComponent<engine::ui::Button>();
    auto& upload = main.AddComponent<play_fab::UploadCloudSaveButton>();
    RunFrames(2);
    EXPECT_EQ(engine::Scenes::ByBuildIndex(0)->FindRoot("Upload"), nullptr) << "gone from scene 0";

    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    button.Submit();
    EXPECT_EQ(Cloud().UploadingState, OperationState::Pending);
    RunFrames(1);
    EXPECT_FALSE(button.interactable);
    ASSERT_TRUE(RunUntil([] { return !Cloud().Uploading(); }));
    RunFrames(1);
    EXPECT_TRUE(button.interactable);

    // A press while a download holds the lock is refused.
    Cloud().Load();
    upload.Press();
    EXPECT_EQ(Cloud().UploadingState, OperationState::Failed);
}

// The status label says how each press ended and clears after a while.
TEST_F(ViewsTest, TheUploadButtonSaysHowTheUploadEnded) {
    engine::SceneObject& main = InScene(1, "Upload");
    auto& button = main.AddComponent<engine::ui::Button>();
    auto& upload = main.AddComponent<play_fab::UploadCloudSaveButton>();
    upload.statusTMP = AddLabel(main.CreateChild("Status"));
    RunFrames(2);
    ASSERT_TRUE(LogIn(false));
    struct Case {
        const char* name;
        const char* fault;  // the backend call made to fail, or none
        bool lockHeld;      // a download holds the file lock at the press
        const char* shown;
    } cases[] = {
        {"done", nullptr, false, "Saved to the cloud"},
        {"failed", "BeginUpload", false, "Upload failed"},
        {"refused", nullptr, true, "Can't upload now"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil([] { return !Cloud().Uploading() && Cloud().GlobalFileLock == 0; }));
        if (c.fault) backend->InjectError(c.fault, platform::backend_code::kNotAllowed);
        if (c.lockHeld) Cloud().Load();
        button.Submit();
        ASSERT_TRUE(RunUntil([&] { return !Cloud().Uploading(); }));
        RunFrames(1);
        EXPECT_EQ(upload.statusTMP->text, c.shown);
    }
    RunFrames(static_cast<int>(upload.StatusSeconds * 60) + 2);
    EXPECT_EQ(upload.statusTMP->text, "");
}

TEST_F(ViewsTest, TheLinkButtonNamesTheGuestsChoiceAndLeavesASocialLogin) {
    ASSERT_TRUE(LogIn(false, false));
    engine::SceneObject& guest = InScene(1, "Link");
    guest.AddComponent<engine::ui::Button>();
    auto& link = guest.AddComponent<play_fab::LinkSocialButton>();
    link.btnTextTMP = AddLabel(guest.CreateChild("Label"));
    RunFrames(2);
    EXPECT_EQ(link.btnTextTMP->text, "Link Device");

    play_fab::PlayFabAuthService::SetAuthType(play_fab::Authtypes::Google);
    InScene(1, "Linked").AddComponent<play_fab::LinkSocialButton>();
    RunFrames(2);
    EXPECT_EQ(engine::Scenes::ByBuildIndex(1)->FindRoot("Linked"), nullptr);
}

TEST_F(ViewsTest, TheOverrideOverlayWaitsForAnAnswer) {
    engine::SceneObject& o = InScene(0, "Override");
    engine::SceneObject& overlay = o.CreateChild("Overlay");
    o.SetActive(false);
    auto& handler = o.AddComponent<play_fab::CloudOverrideHandler>();
    handler.canvas = overlay;
    o.SetActive(true);
    EXPECT_FALSE(overlay.activeSelf()) << "hidden from the start";
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "confirmed" : "cancelled");
        auto waiting = o.AddComponent<Host>().StartRoutine(handler.WaitForUserInput());
        RunFrames(3);
        EXPECT_TRUE(overlay.activeSelf());
        EXPECT_TRUE(waiting.IsRunning());
        accept ? handler.Confirm() : handler.Cancel();
        RunFrames(2);
        EXPECT_FALSE(waiting.IsRunning());
        EXPECT_FALSE(overlay.activeSelf());
        EXPECT_EQ(handler.UserAccepted, accept);
    }
}

}  // namespace
}  // namespace dusk::test
