/*
 * Reads the two version texts from JSON through a private record, leaving clearBags untouched.
 */
#include "core/config/BuildConfig.h"

#include "platform/Json.h"

namespace dusk {

namespace {
// What the asset file sets.
struct BuildConfigAsset {
    std::string buildVersion;
    std::string buildTime;
};
DUSK_RECORD(BuildConfigAsset, "BuildConfig+BuildConfigAsset", (), (buildVersion, buildTime))
}  // namespace

const BuildConfig& BuildConfig::Get() { return engine::Resources::Load<BuildConfig>(kAssetName); }

void BuildConfig::Bind(std::string_view json) {
    // Starts from the current values, so a key absent from the JSON keeps what was there.
    BuildConfigAsset values{buildVersion, buildTime};
    platform::json::Read(json, values);
    buildVersion = std::move(values.buildVersion);
    buildTime = std::move(values.buildTime);
}

}  // namespace dusk
