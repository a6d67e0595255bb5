/*
 * Decides whether a tutorial may start and fills one from its JSON, loading the tutorials it
 * depends on by name along the way.
 */
#include "liveops/TutorialAsset.h"

#include <algorithm>

#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk::tutorial {

bool TutorialAsset::CanPlay() const {
    if (!enabled || completed) return false;
    for (const auto& dependency : DependentOn)
        if (const TutorialAsset* d = dependency.get(); d && d->enabled && !d->completed)
            return false;
    return true;
}

void TutorialAsset::Bind(std::string_view json) {
    TutorialAssetFields f;
    platform::json::Read(json, f);
    // The tutorials being bound, outermost first: a dependency among them is a cycle, which
    // would load for ever.
    static std::vector<std::string> binding;
    // If A depends on B and B on A, the list holds A and B when B's dependency on A is found, and
    // Bind throws.
    binding.push_back(assetName());
    // Removes the name on every way out, including a throw.
    struct Pop {
        ~Pop() { binding.pop_back(); }
    } pop;
    // Collected locally so that a failed load leaves the asset's fields unchanged.
    std::vector<engine::Ref<TutorialAsset>> dependencies;
    for (const std::string& name : f.DependentOn) {
        if (std::find(binding.begin(), binding.end(), name) != binding.end())
            throw platform::FormatError("tutorial " + assetName() + " depends on " + name +
                                        ", which waits for it");
        dependencies.emplace_back(&engine::Resources::Load<TutorialAsset>(name));
    }
    order = f.order;
    checkPeriodicly = f.checkPeriodicly;
    enabled = f.enabled;
    DependentOn = std::move(dependencies);
    AllowSkip = f.AllowSkip;
}

}  // namespace dusk::tutorial
