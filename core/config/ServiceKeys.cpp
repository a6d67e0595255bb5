/*
 * Fills the service keys from the JSON asset through a private record, so the public class itself
 * needs no record description.
 */
#include "core/config/ServiceKeys.h"

#include "platform/Json.h"

namespace dusk {

namespace {
struct ServiceKeysAsset {
    std::string adSdkKey;
    std::string adUnitId;
    std::string designGameKey;
    std::string designSecretKey;
    std::string acquisitionApiKey;
};
DUSK_RECORD(ServiceKeysAsset, "ServiceKeys+ServiceKeysAsset", (),
            (adSdkKey, adUnitId, designGameKey, designSecretKey, acquisitionApiKey))
}  // namespace

const ServiceKeys& ServiceKeys::Get() { return engine::Resources::Load<ServiceKeys>(kAssetName); }

void ServiceKeys::Bind(std::string_view json) {
    // Seeded with the present keys, so a member that Read leaves untouched is written back
    // unchanged; if Read throws, no key has changed yet.
    ServiceKeysAsset v{adSdkKey, adUnitId, designGameKey, designSecretKey, acquisitionApiKey};
    platform::json::Read(json, v);
    adSdkKey = std::move(v.adSdkKey);
    adUnitId = std::move(v.adUnitId);
    designGameKey = std::move(v.designGameKey);
    designSecretKey = std::move(v.designSecretKey);
    acquisitionApiKey = std::move(v.acquisitionApiKey);
}

}  // namespace dusk
