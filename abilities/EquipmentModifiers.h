#pragma once
// Stand-in for the battle's equipment modifiers until the ability system is built: item stat
// rolls, rerolls and upgrades ask it to reload the worn stats, which nothing reads yet.
namespace dusk::battle {

class EquipmentModifiers {
  public:
    static void Refresh() {}
};

}  // namespace dusk::battle
