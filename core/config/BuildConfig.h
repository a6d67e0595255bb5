#pragma once
// The build's version texts, shown by the settings screen beside the application version.
// A configuration asset: assets/BuildConfig.json.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Resources.h"

namespace dusk {

class BagObject;

class BuildConfig : public engine::ConfigAsset {
  public:
    static constexpr const char* kAssetName = "BuildConfig";

    std::string buildVersion;
    std::string buildTime;
    // Bags listed with the build; nothing in the game reads them, so the asset file does not
    // name any.
    std::vector<engine::Ref<BagObject>> clearBags;

    // The loaded asset (defaults and a warning when its file is missing).
    static const BuildConfig& Get();

    void Bind(std::string_view json) override;
};

}  // namespace dusk
