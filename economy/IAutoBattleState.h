#pragma once
// Auto battle as the battle boosts see it: whether it runs. The battle's auto-battle controllers
// are one; a boost takes the first it finds in the scene.
namespace dusk {

class IAutoBattleState {
  public:
    virtual ~IAutoBattleState() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace dusk
