#pragma once
// The console's rewarded ad and store: "ad [PLACEMENT]" asks for an ad the way a feature does
// and logs which callback ran; "restore" restores purchases as the settings screen's button
// does; "store-own NAME" marks the one-time product NAME owned in the local store.
namespace dusk {

class AdsScreens {
  public:
    static void Register();
};

}  // namespace dusk
