#pragma once
// A stand-in target for ability previews: it stands at a random point around a position and is
// never hurt; what reaches it is logged.
#include <memory>

#include "core/units/ITargetable.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace dusk::battle {

class TargetMock : public ITargetable {
  public:
    // At a random distance in [minRange, maxRange] in a random direction from `position`.
    TargetMock(engine::Vec2 position, float minRange, float maxRange);

    engine::Vec3 Position() override { return _position; }
    bool Targetable() const override { return targetable_; }
    void SetTargetable(bool value) override { targetable_ = value; }
    int Layer() const override { return 0; }
    double Health() const override { return 0; }
    double MaxHealth() const override { return 0; }
    bool IsValid() const override { return false; }
    bool IsValidForDamage() const override { return false; }
    double TakeDamage(TakeDamageInfo& info) override;
    void Heal(ITargetable* origin, double amount, bool isCritical, HealingType type) override;
    double TakeFlatDamage(TakeDamageInfo& info) override;
    void ForceKill() override;
    engine::Event<ITargetable*, const TakeDamageInfo&>& OnTakeDamage() override {
        return onTakeDamage_;  // never raised
    }
    engine::Collider* Collider() const override { return nullptr; }
    bool IsDestructible() const override { return false; }
    void AddForce(engine::Vec2 force) override;
    bool HasBleed() const override { return false; }
    bool SoulLinked() const override { return false; }
    float Size() const override { return 0; }
    int BleedStacks() const override { return 0; }
    int BurnStacks() const override { return 0; }
    void AddInterceptor(ITargetable* interceptor, double chance) override;
    void RemoveInterceptor(ITargetable* interceptor) override;
    // Not supported by a preview target: each throws std::logic_error.
    void Intercept(TakeDamageInfo& damageInfo) override;
    void UpdateStatEffect(std::shared_ptr<StatEffect> effect) override;
    void UpdateEffect(std::shared_ptr<StatusEffect> effect) override;
    void SizeChange(float abilitySizeModifier, float duration) override;
    engine::Object& TargetObject() override { return anchor_; }

  private:
    engine::Vec3 _position{};
    bool targetable_ = false;
    engine::Event<ITargetable*, const TakeDamageInfo&> onTakeDamage_;
    engine::Object anchor_;  // lives as long as the mock, for handles to it
};

}  // namespace dusk::battle
