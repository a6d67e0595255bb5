#pragma once
// The console's rewarded ad: "ad [PLACEMENT]" asks for an ad the way a feature does and logs
// which callback ran.
namespace dusk {

class AdsScreens {
  public:
    static void Register();
};

}  // namespace dusk
