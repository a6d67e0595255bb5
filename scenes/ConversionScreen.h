#pragma once
// The conversion of older saves in the main scene: its manager with the rules of
// Inventory/Conversion/Conversion.json, and its dialog over the home screen's pages and popups,
// under the question dialog.
namespace dusk::engine {
class Scene;
}

namespace dusk {

class ConversionScreen {
  public:
    static constexpr const char* kMinionPrefab = "ConversionMinion";
    static constexpr const char* kDataAsset = "Inventory/Conversion/Conversion.json";
    static constexpr int kSortingOrder = 1000;

    static void Build(engine::Scene& scene);
};

}  // namespace dusk
