#pragma once
// The keys the outside services are started with: settings supplied with the build
// (assets/ServiceKeys.json), never written in the code. Secrets: never log or show them.
#include <string>
#include <string_view>

#include "engine/Resources.h"

namespace dusk {

class ServiceKeys : public engine::ConfigAsset {
  public:
    static constexpr const char* kAssetName = "ServiceKeys";

    // The ad mediation's key and the rewarded ad unit.
    std::string adSdkKey;
    std::string adUnitId;
    // The design-event service's game key and its secret.
    std::string designGameKey;
    std::string designSecretKey;
    // The bearer token of the user-acquisition analytics service.
    std::string acquisitionApiKey;

    // The loaded asset (empty keys and a warning when its file is missing).
    static const ServiceKeys& Get();

    void Bind(std::string_view json) override;
};

}  // namespace dusk
