#pragma once
// The unit and projectile templates of the battle, built from their numbers in
// assets/battle/templates.json and registered as prefabs under their names.
#include <string>
#include <vector>

#include "platform/Record.h"

namespace dusk::battle {

// How a unit template is put together.
struct UnitTemplateData {
    std::string name;        // the prefab name
    std::string side;        // "Minions" or "Enemies"
    std::string attack;      // "Melee", "Ranged" or "Area"
    std::string projectile;  // prefab of a ranged attack
    std::string animator = "battle/animators/Melee";
    std::string sprite;
    float bodyRadius = 0.3f;
    float attackRange = 0.5f;  // the reach circle's world radius
    float areaRadius = 0.0f;   // the area of an area attack
    float mass = 1.0f;
};
DUSK_RECORD(UnitTemplateData, "UnitTemplateData", (),
            (name, side, attack, projectile, animator, sprite, bodyRadius, attackRange, areaRadius,
             mass))

struct ProjectileTemplateData {
    std::string name;
    std::string side = "Enemies";  // the side it hits
    std::string sprite;
    float speed = 6.0f;
    float radius = 0.1f;
    float areaRadius = 0.0f;  // above 0: explodes over this radius
    bool burns = false;       // a fireball
};
DUSK_RECORD(ProjectileTemplateData, "ProjectileTemplateData", (),
            (name, side, sprite, speed, radius, areaRadius, burns))

struct BattleTemplates {
    std::vector<UnitTemplateData> units;
    std::vector<ProjectileTemplateData> projectiles;
};
DUSK_RECORD(BattleTemplates, "BattleTemplates", (), (units, projectiles))

class UnitPrefabs {
  public:
    UnitPrefabs() = delete;
    static constexpr const char* kAsset = "battle/templates";
    // Registers every template of the asset; a malformed asset registers none and is logged.
    static void RegisterAll();
    static void Register(const UnitTemplateData& data);
    static void Register(const ProjectileTemplateData& data);
};

}  // namespace dusk::battle
