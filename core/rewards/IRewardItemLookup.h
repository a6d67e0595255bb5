#pragma once
// Turns an item reward into the item definition it names, for the reward record. The item
// databases' owner registers the one lookup when the program starts.

namespace dusk {

class ItemObject;
struct RewardConfig;

class IRewardItemLookup {
  public:
    virtual ~IRewardItemLookup() = default;
    // The definition the reward names, or null.
    virtual dusk::ItemObject* ItemObject(const RewardConfig& config) = 0;

    // The registered lookup; null when none is.
    static IRewardItemLookup* Registered();
    static void Register(IRewardItemLookup* lookup);
};

}  // namespace dusk
