#pragma once
// The unit controller: finds the unit's components, starts them once in a fixed order, ticks
// the attack every frame and the movement every physics step while the unit may act, turns
// the health's death into the static Died event and removes the unit one physics step later.
#include <memory>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/AttackComponent.h"
#include "battle/components/MovementComponent.h"
#include "battle/components/TargetableComponent.h"
#include "battle/flow/IBattleContext.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/units/UnitDeathArgs.h"
#include "battle/units/UnitHold.h"
#include "battle/units/UnitPresentation.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

namespace dusk::battle {

template <class T>
class BattleUnitController : public engine::Behaviour {
  public:
    static int IsMovingBool() {
        static const int id = engine::Animator::StringToHash("isMoving");
        return id;
    }

    engine::Ref<AttackComponent> attack;
    engine::Ref<MovementComponent> move;
    engine::Ref<TargetableComponent> health;
    engine::Ref<engine::Animator> animator;

    // Raised for every unit of this kind that dies; the sender is the dying controller.
    static inline engine::StaticEvent<BattleUnitController<T>*, const UnitDeathArgs<T>&> Died;

    // The provider's context, read each time: it is one static read, and a unit never holds
    // on to a context that a later battle replaced.
    IBattleContext* Context() const { return combat_v2::CombatContextProvider::Context(); }
    const std::shared_ptr<T>& InitialData() const { return _data; }
    TargetableComponent* Health() const { return health.get(); }
    AttackComponent* Attack() const { return attack.get(); }
    bool AttackInhibit() const {
        const TargetableComponent* h = health.get();
        const StatusEffectsComponent* s = h ? h->StatusEffects.get() : nullptr;
        return s && s->AttackInhibit();
    }
    bool MovementInhibit() const {
        const TargetableComponent* h = health.get();
        const StatusEffectsComponent* s = h ? h->StatusEffects.get() : nullptr;
        return s && s->MovementInhibit();
    }

    // Gives a freshly created unit its record and starts it at once.
    void Setup(std::shared_ptr<T> data) {
        _data = std::move(data);
        StartUnit();
    }

    void OnCreate() override {
        Validate();
        if (*UnitPresentation::Decorate) (*UnitPresentation::Decorate)(object());
    }
    void OnStart() override { StartUnit(); }
    void OnEnable() override { health->OnDeath.Add(this, &BattleUnitController::HandleDeath); }
    void OnDisable() override {
        if (TargetableComponent* h = health.get())
            h->OnDeath.Remove(this, &BattleUnitController::HandleDeath);
    }

    // Units of the ability framework have no plain attack: they ask nothing else.
    void OnTick() override {
        AttackComponent* a = attack.get();
        if (!a || UnitHeld(health.get()) || AttackInhibit()) return;
        a->Tick(engine::Time::delta());
    }

    void OnPhysicsStep() override {
        IBattleContext* c = Context();
        if (c && c->Paused()) return;
        if (ShouldStand()) {
            if (engine::Animator* a = animator.get()) a->SetBool(isMoving_, false);
            return;
        }
        move->FixedTick(engine::Time::fixedDelta());
    }

  protected:
    // Attack, then movement, then health; subclasses add their ability system and effects.
    virtual void StartUnit() {
        if (!_data) return;
        if (AttackComponent* a = attack.get()) a->Control(_data, health.get());
        move->Control(_data, health.get());
        health->Control(_data, health.get());
    }
    virtual bool ShouldStand() const { return CannotWalk() || HoldsForTarget(); }
    // Dead or held in place: it stands whatever else is around.
    bool CannotWalk() const { return !health->IsValid() || MovementInhibit(); }
    // It stops for what it is doing (a target in reach); asked only of a unit that can walk.
    virtual bool HoldsForTarget() const {
        const AttackComponent* a = attack.get();
        return a && a->InRange();
    }
    virtual void OnDeath() {
        if (Died.HasSubscribers()) {
            UnitDeathArgs<T> args(*this);
            Died.Raise(this, args);
        }
        StartRoutine(DestroyOnNextFixedFrame());
    }
    void Validate() {
        if (!attack) attack = object().template GetComponentInChildren<AttackComponent>();
        if (!move) move = object().template GetComponentInChildren<MovementComponent>();
        if (!health) health = object().template GetComponentInChildren<TargetableComponent>();
        if (!animator) animator = object().template GetComponentInChildren<engine::Animator>();
    }

    std::shared_ptr<T> _data;

  private:
    engine::AnimatorParam isMoving_{IsMovingBool()};  // cleared every physics step it stands
    void HandleDeath(TargetableComponent*) { OnDeath(); }
    engine::Routine<> DestroyOnNextFixedFrame() {
        co_await engine::NextPhysicsStep();
        engine::Engine::Destroy(object());
    }
};

template <class T>
UnitDeathArgs<T>::UnitDeathArgs(BattleUnitController<T>& controller)
    : UnitData(controller.InitialData()),
      DeathPosition(controller.Health() ? controller.Health()->Position() : engine::Vec3{}) {}

}  // namespace dusk::battle
