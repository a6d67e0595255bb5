#pragma once
// Stand-in for the campaign manager until the campaign is built: only the number of cleared
// stages, which the start-up chain reads to send a new player into the tutorial battle.
namespace dusk {

class CampaignManager {
  public:
    CampaignManager() = delete;

    // Cleared stages summed over every difficulty of every kingdom; 0 for a new player.
    static int StagesCleared();
    // Until the campaign keeps its stage progress, the tutorial battle's stand-in reports its
    // win here. Nothing stores it: every run starts as a new player.
    static void SetStagesCleared(int count);
};

}  // namespace dusk
