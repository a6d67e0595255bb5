#pragma once
// Stand-in for a unit's ability hub until the ability system is built: the unit controllers
// ask it whether an ability has a target in reach or channels, and start it with the unit;
// the facing and targeting components ask it where to look and who stands in an area.
#include <cstdint>
#include <vector>

#include "battle/units/ControlledBehaviour.h"
#include "core/units/IUnit.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {
class Collider;
class SceneObject;
}  // namespace dusk::engine

namespace dusk::battle {

class ITargetProvider;

class AbilitySystem : public ControlledBehaviour<enemies::IUnit> {
  public:
    engine::Ref<engine::SceneObject> AutoAttackRef;  // the child carrying the auto attack
    // A position to face instead of the target; zero means none.
    engine::Vec2 LookAtPosition{};

    bool InRange() const { return false; }
    bool IsChanneling() const { return false; }
    ITargetProvider* TargetProvider() const { return _targetProvider; }

    // The point to face: the override (not clamped), else the auto attack's valid target.
    bool TryLookAt(engine::Vec2& position, bool& clamped) const;
    // The valid opposing units overlapping the area, in the order the physics reports them.
    virtual std::vector<ITargetable*> AOETargets(const engine::Collider& area,
                                                 uint32_t layerMask) const;
    static std::vector<ITargetable*> AOETargetsStatic(const engine::Collider& area,
                                                      uint32_t layerMask, bool enemyLookup,
                                                      bool minionLookup);

    void OnCreate() override;

  protected:
    void Initialize() override {}
    void Subscribe() override {}
    void UnSubscribe() override {}

  private:
    ITargetProvider* _targetProvider = nullptr;
    engine::Ref<engine::Object> providerAnchor_;
};

DUSK_COMPONENT(AbilitySystem, (), (AutoAttackRef))

}  // namespace dusk::battle
