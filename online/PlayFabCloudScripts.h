#pragma once
// The back end's scripts: the two quest-reward hooks (the quests pay locally, so they do
// nothing) and the deletion of the player's account. A deletion removes the account on the back
// end first; only once the back end has confirmed it does the game forget the login and wipe
// what it keeps here, then start again as a new player. A back end that cannot be reached
// deletes nothing, here or there, and the player is told.
#include <functional>
#include <string>

namespace dusk {

class PlayFabCloudScripts {
  public:
    PlayFabCloudScripts() = delete;

    // What the folders above this one add to a deletion.
    struct DeletionSteps {
        std::function<void()> showBusy{};                        // the blocking loading overlay
        std::function<void()> hideBusy{};                        // taken away at the end
        std::function<void()> deleteAllBags{};                   // between the login and the saves
        std::function<void(const std::string& error)> failed{};  // tells the player
    };

    // Starts the deletion; a second call while one runs is ignored.
    static void DeleteAccount(DeletionSteps steps);
    static bool DeletionRunning();
    static void GrantDailyQuestReward() {}
    static void GrantWeeklyQuestReward() {}

    // The back end's part alone: exactly one of the two runs, on a later frame.
    static void DeleteAccountOnBackend(std::function<void()> onComplete,
                                       std::function<void(const std::string&)> onFail);
};

}  // namespace dusk
