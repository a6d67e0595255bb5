#pragma once
// Stand-in for the back end's cloud scripts until they are built: deleting the account is only
// logged, so nothing of the player's is lost.
namespace dusk {

class PlayFabCloudScripts {
  public:
    PlayFabCloudScripts() = delete;
    static void DeleteAccount();
};

}  // namespace dusk
