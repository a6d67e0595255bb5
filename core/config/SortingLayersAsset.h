#pragma once
// The game's sorting layers, back to front, as data (assets/Config/SortingLayers.json):
//   {"layers": ["Default", "TutorialBackground", "Tutorial"]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "platform/Record.h"

namespace dusk {

struct SortingLayersFields {
    std::vector<std::string> layers;
};
DUSK_RECORD(SortingLayersFields, "SortingLayersFields", (), (layers))

class SortingLayersAsset : public engine::ConfigAsset {
  public:
    static constexpr const char* kAsset = "Config/SortingLayers";

    std::vector<std::string> layers;

    // Defines the engine's sorting layers from the asset (a missing or broken file leaves
    // "Default" alone, logged). Runs once at start-up.
    static void Define();

    void Bind(std::string_view json) override;
};

}  // namespace dusk
