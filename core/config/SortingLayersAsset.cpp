/*
 * Loads the layer names through a plain record and hands them to the engine.
 */
#include "core/config/SortingLayersAsset.h"

#include "engine/fx/SortingLayers.h"
#include "platform/Json.h"

namespace dusk {

void SortingLayersAsset::Define() {
    engine::SortingLayers::Define(engine::Resources::Load<SortingLayersAsset>(kAsset).layers);
}

void SortingLayersAsset::Bind(std::string_view json) {
    // Starts empty, so earlier layers are replaced, not merged.
    SortingLayersFields f;
    platform::json::Read(json, f);
    layers = std::move(f.layers);
}

}  // namespace dusk
