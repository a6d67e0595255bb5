#pragma once
// Shifts world-space patterns of its materials with the object, so they stay put on it.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/fx/Material.h"

namespace dusk {

class MaterialOffset : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::Material>> Materials;

    void OnLateTick() override;
    void OnDisable() override;

  private:
    void Set(engine::Vec4 offset);
};

}  // namespace dusk
