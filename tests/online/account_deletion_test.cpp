// Deleting the account: the back end removes it first; only then are the login, the bags, the
// saves and the set-aside saves wiped, in that order, keeping the login choice and "lastSaved".
// A back end that cannot be reached, or no login, deletes nothing and tells the player.
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "online/PlayFabCloudScripts.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using platform::Preferences;
namespace code = platform::backend_code;

class AccountDeletionTest : public OnlineTest {
  protected:
    // A player with a save on disk, a set-aside save and the preferences the wipe looks at.
    void MakeProgress() {
        DataManager::Enqueue(NoteKeeper::StaticKey, platform::Object(Note(7)));
        Pump();
        std::filesystem::create_directories(dir / "SaveBackups" / "20261231-000000");
        ASSERT_TRUE(std::filesystem::exists(SavePath(NoteKeeper::StaticKey)));
        ASSERT_TRUE(Preferences::Has("lastSaved"));
    }
    // Runs a deletion to its end; the steps note what they saw when they ran.
    void Delete() {
        PlayFabCloudScripts::DeleteAccount(
            {.showBusy = [this] { steps.push_back("busy"); },
             .hideBusy = [this] { steps.push_back("idle"); },
             .deleteAllBags =
                 [this] {
                     steps.push_back("bags");
                     loggedInAtBags =
                         platform::GameBackend::Instance().IsLoggedIn() ||
                         Preferences::Has(play_fab::PlayFabAuthService::PlayFabAuthTypeKey);
                     savesAtBags = std::filesystem::exists(SavePath(NoteKeeper::StaticKey));
                 },
             .failed = [this](const std::string& e) { failures.push_back(e); }});
        RunUntil([] { return !PlayFabCloudScripts::DeletionRunning(); });
    }
    std::vector<std::string> steps, failures;
    bool loggedInAtBags = true, savesAtBags = false;
};

TEST_F(AccountDeletionTest, OnlineTheAccountGoesThenEverythingKeptHereInOrder) {
    ASSERT_TRUE(LogIn(false));
    const std::string player = Auth().PlayFabId();
    MakeProgress();
    Delete();

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(steps, (std::vector<std::string>{"busy", "bags", "idle"}));
    EXPECT_FALSE(loggedInAtBags) << "the login is forgotten before the bags";
    EXPECT_TRUE(savesAtBags) << "the saves go after the bags";
    EXPECT_TRUE(backend->PlayerIds().empty());
    EXPECT_FALSE(std::filesystem::exists(SavePath(NoteKeeper::StaticKey)));
    EXPECT_FALSE(std::filesystem::exists(dir / "SaveBackups"));
    EXPECT_FALSE(Preferences::Has(play_fab::PlayFabAuthService::PlayFabAuthTypeKey));
    EXPECT_TRUE(Preferences::Has(LoginController::LinkingSocialKey));
    EXPECT_TRUE(Preferences::Has("lastSaved"));

    // Starting again makes a new player.
    ASSERT_TRUE(LogIn(false));
    EXPECT_NE(Auth().PlayFabId(), player);
    EXPECT_TRUE(Auth().LoginResult->newlyCreated);
}

TEST_F(AccountDeletionTest, WithoutTheBackEndNothingIsDeletedAndThePlayerIsTold) {
    struct Case {
        const char* name;
        bool login;
        int injected;  // 0: none
        const char* error;
    };
    for (const Case& c : {Case{"unreachable", true, code::kServiceUnavailable, "1123"},
                          Case{"storage failed", true, code::kStorageFailed, "1500"},
                          Case{"no login", false, 0, "not logged in"}}) {
        SCOPED_TRACE(c.name);
        if (c.login && !platform::GameBackend::Instance().IsLoggedIn()) {
            ASSERT_TRUE(LogIn(false));
        }
        MakeProgress();
        if (c.injected) backend->InjectError("DeleteAccount", c.injected);
        if (!c.login) Manager().ForgetAllCredentials();
        const size_t accounts = backend->PlayerIds().size();
        const bool hadAuthType = Preferences::Has(play_fab::PlayFabAuthService::PlayFabAuthTypeKey);
        steps.clear();
        failures.clear();
        Delete();

        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(c.error), std::string::npos) << failures[0];
        EXPECT_EQ(steps, (std::vector<std::string>{"busy", "idle"}));
        EXPECT_EQ(backend->PlayerIds().size(), accounts);
        EXPECT_TRUE(std::filesystem::exists(SavePath(NoteKeeper::StaticKey)));
        EXPECT_TRUE(std::filesystem::exists(dir / "SaveBackups"));
        EXPECT_EQ(Preferences::Has(play_fab::PlayFabAuthService::PlayFabAuthTypeKey), hadAuthType);
        EXPECT_GE(CountLines("Delete Account Failed | "), 1);
    }
}

TEST_F(AccountDeletionTest, ASecondRequestWhileOneRunsIsIgnored) {
    ASSERT_TRUE(LogIn(false));
    backend->SetLatencyFrames(5);
    int shown = 0;
    PlayFabCloudScripts::DeleteAccount({.showBusy = [&] { ++shown; }});
    PlayFabCloudScripts::DeleteAccount({.showBusy = [&] { ++shown; }});
    RunUntil([] { return !PlayFabCloudScripts::DeletionRunning(); });
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(backend->PlayerIds().empty());
}

}  // namespace
}  // namespace dusk::test
