#pragma once
// EnemyOld, its marker IEnemyOld and EnemyDetails: the enemy records of the game's first, purely
// idle form; nothing creates, reads or stores them.
#include <cstdint>

#include "core/types/EnemyType.h"
#include "engine/Ref.h"
#include "platform/Record.h"

namespace dusk {

class EnemyController;  // the battle's enemy controller; only named here

// Marker of the old enemy definitions.
class IEnemyOld {
  public:
    virtual ~IEnemyOld() = default;
};

// The enemy definition of the old idle form; nothing creates or reads it.
class EnemyOld : public IEnemyOld {
  public:
    int32_t limit = 0;
    int32_t tier = 0;
    bool percentHealth = false;
    double movementSpeed = 0;
    double baseHealth = 0;
    double growthHealth = 0;
    double modifierHealth = 0;
    double baseDamage = 0;
    double growthDamage = 0;
    double modifierDamage = 0;
    double baseHitSpeed = 0;
    double growthHitSpeed = 0;

  protected:
    EnemyOld() = default;
};
DUSK_RECORD(EnemyOld, "Quillmoss.Viri.EnemyOld", (),
            (limit, tier, percentHealth, movementSpeed, baseHealth, growthHealth, modifierHealth,
             baseDamage, growthDamage, modifierDamage, baseHitSpeed, growthHitSpeed))

// An enemy of the old form with its battle controller; nothing creates or reads it, and it is
// not stored (a scene object has no place in a save).
struct EnemyDetails {
    EnemyType type{};
    engine::Ref<EnemyController> controller;
};

}  // namespace dusk
