#pragma once
// Stand-in for the mailbox until it is built: the login starts its load, and forgetting the
// credentials resets it.
namespace dusk::play_fab {

class PlayFabMailboxService {
  public:
    int Loads = 0;
    void LoadMailbox() { ++Loads; }
    void Reset() { Loads = 0; }
};

}  // namespace dusk::play_fab
