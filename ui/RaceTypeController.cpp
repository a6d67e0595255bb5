#include "ui/RaceTypeController.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace dusk {

void RaceTypeController::OnCreate() { Index(); }

void RaceTypeController::Index() {
    indexed_ = true;
    for (const RaceDetails& d : raceDetails)
        if (!raceLookup.emplace(d.Type, d.Template).second)
            engine::Log::Warning("RaceTypeController: race {} listed twice",
                                 static_cast<int>(d.Type));
}

void RaceTypeController::Apply() {
    // Details given after creation (a builder fills them in) are taken on first use.
    if (!indexed_ || (raceLookup.empty() && !raceDetails.empty())) Index();
    const auto it = raceLookup.find(Race);
    const engine::SceneObject* shown = it != raceLookup.end() ? it->second.get() : nullptr;
    for (engine::SceneObject* child : object().children()) child->SetActive(child == shown);
}

}  // namespace dusk
