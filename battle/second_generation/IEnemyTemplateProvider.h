#pragma once
// What names the object template of an enemy type.
#include <string>

#include "core/types/EnemyType.h"

namespace dusk::combat_v2 {

class IEnemyTemplateProvider {
  public:
    virtual ~IEnemyTemplateProvider() = default;
    virtual const std::string& Template(EnemyType type) const = 0;
};

}  // namespace dusk::combat_v2
