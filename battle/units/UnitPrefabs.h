#pragma once
// The unit, projectile and effect templates of the battle are prefab files under
// assets/battle/prefabs; their names keep the "battle/" prefix of the files' own folder, so they
// never meet the shared prefabs' names.
#include "platform/prefabs/PrefabFiles.h"

namespace dusk::battle {

class UnitPrefabs {
  public:
    UnitPrefabs() = delete;
    static constexpr const char* kFolder = "battle/prefabs";
    // Makes the battle's components known to prefab files under their class names.
    static void RegisterComponentTypes();
    // The ability components of the unit families (passives, casts, ultimates, bloodlings).
    static void RegisterAbilityFamilyTypes();
    // The component types, then every template file; a broken file is logged and skipped.
    static platform::PrefabLoadResult RegisterAll();
};

}  // namespace dusk::battle
