#pragma once
// How the patch news reach the player: the shared dialog, centred, with the update reward and
// its currency icon in the text. The interface registers the one dialog; without one nothing
// is asked.
#include <functional>

namespace dusk {

class IPatchDialog {
  public:
    virtual ~IPatchDialog() = default;
    // Asks the question of `questionKey` with those buttons (an empty key hides its button);
    // `answer` gets the player's choice.
    virtual void Ask(const char* questionKey, const char* yesKey, const char* noKey,
                     int bloodReward, std::function<void(bool)> answer) = 0;

    // The registered dialog; null when none is.
    static IPatchDialog* Registered();
    static void Register(IPatchDialog* dialog);
};

}  // namespace dusk
