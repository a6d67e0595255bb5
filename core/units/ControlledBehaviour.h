#pragma once
// The base of a unit's components: started exactly once by the unit's controller with the
// unit's data record and its own targetable, then ticked by the controller.
#include <functional>
#include <memory>

#include "core/units/IControllable.h"
#include "core/units/TargetRef.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace dusk::battle {

template <class T>
class ControlledBehaviour : public engine::Behaviour, public IControllable<T> {
  public:
    void Tick(float /*deltaTime*/) override {}
    void FixedTick(float /*fixedDeltaTime*/) override {}

    // Runs once; later calls change nothing, so the record started with stays.
    void Control(std::shared_ptr<const T> dataProvider, ITargetable* self) final {
        if (initialized) return;
        _data = std::move(dataProvider);
        _self = self;
        Initialize();
        Subscribe();
        initialized = true;
        OnInitialized.Raise();
    }

    bool Initialized() const { return initialized; }
    // Raised once, when Control has run; components that attach later check Initialized().
    engine::Event<> OnInitialized;

  protected:
    virtual void Initialize() = 0;
    virtual void Subscribe() = 0;
    virtual void UnSubscribe() = 0;
    void OnDestroy() override { UnSubscribe(); }

    std::shared_ptr<const T> _data;
    TargetRef _self;
    bool initialized = false;
};

}  // namespace dusk::battle
