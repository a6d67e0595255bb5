#pragma once
// The enemies inside a trigger area: objects on the "Enemy" layer are listed while they touch
// it. The last created area is the instance Enemies() reads.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/physics/ContactListener.h"

namespace dusk::engine {
class Transform;
}

namespace dusk::battle {

class SpawnAreaDetails : public engine::Behaviour, public engine::ContactListener {
  public:
    static constexpr const char* kEnemyLayer = "Enemy";

    std::vector<engine::Transform*> enemies;

    static SpawnAreaDetails* Instance() { return instance_.get(); }
    // The instance's list; empty without one.
    static const std::vector<engine::Transform*>& Enemies();

    void OnCreate() override { instance_ = this; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    static inline engine::Ref<SpawnAreaDetails> instance_;
};

}  // namespace dusk::battle
