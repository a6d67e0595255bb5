#pragma once
// What spawns minion units from their models; the Didozo-aid boost calls its DidozoHoarde.
#include "engine/Math.h"
#include "inventory/Minion.h"

namespace dusk::battle {

class IMinionSpawner {
  public:
    virtual ~IMinionSpawner() = default;
    virtual bool SpawnMinion(const Minion& minion, engine::Vec2 position) = 0;
    virtual bool SpawnMinion(const Minion& minion) = 0;
    virtual bool DidozoHoarde(int amount) = 0;
};

}  // namespace dusk::battle
