#pragma once
// The settings screen as the features it opens reach it: a restore of purchases shows it again
// once the player read the result. The screen registers the one entry when the program starts.

namespace dusk {

class ISettingsScreen {
  public:
    virtual ~ISettingsScreen() = default;
    // Shows the settings screen made last again; nothing when there is none.
    virtual void ShowAgain() = 0;

    // The registered entry; null when none is.
    static ISettingsScreen* Registered();
    static void Register(ISettingsScreen* screen);
};

}  // namespace dusk
