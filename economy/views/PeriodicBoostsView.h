#pragma once
// The strip of battle-boost offers: at most MaxVisible buttons on screen, further offers wait
// paused and come on in boost-type order as places free.
#include <map>
#include <set>
#include <utility>

#include "core/types/PeriodicBoostType.h"
#include "economy/IPeriodicBooster.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/prefabs/PrefabRef.h"

namespace dusk {

class PeriodicBoostButton;

class PeriodicBoostsView : public engine::Behaviour {
  public:
    int MaxVisible = 2;
    platform::PrefabRef MinionSpawnTemplate, MinionSpeedTemplate, FreshRecruitsTemplate;
    engine::Ref<engine::SceneObject> MinionSpawnView, MinionSpeedView, FreshRecruitsView;
    std::map<PeriodicBoostType, engine::Ref<PeriodicBoostButton>> activeBoosts;
    std::map<PeriodicBoostType, IPeriodicBooster*> queuedBoosts;  // sorted: dequeued lowest first

    void LoadBoost(PeriodicBoostType type, IPeriodicBooster* booster);
    void UnloadBoost(PeriodicBoostType type);
    // Frees the type's place after delay seconds and brings on the first queued offer.
    void RemoveActiveBoost(PeriodicBoostType type, float delay);
    // The popup a type's button opens; none for the types without a button.
    engine::SceneObject* PopupOf(PeriodicBoostType type) const;

  private:
    engine::Routine<> RemoveAfter(PeriodicBoostType type, float delay);
    // Offers come every other frame when a booster has no timings, so each kind of notice is
    // logged once a type.
    enum class Notice { NoButton, ActiveDuplicate, QueuedDuplicate, NoTemplate };
    // Asked on every repeated offer: looked up first, since emplace makes a node each time.
    bool FirstNotice(Notice notice, PeriodicBoostType type) {
        const std::pair key{notice, type};
        return !told_.contains(key) && told_.insert(key).second;
    }
    std::set<std::pair<Notice, PeriodicBoostType>> told_;
};

}  // namespace dusk
