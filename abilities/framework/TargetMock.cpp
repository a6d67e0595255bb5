#include "abilities/framework/TargetMock.h"

#include <algorithm>
#include <stdexcept>

#include "core/units/TakeDamageInfo.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace dusk::battle {

namespace {
[[noreturn]] void NotSupported(const char* what) {
    throw std::logic_error(std::string("TargetMock does not support ") + what);
}
}  // namespace

TargetMock::TargetMock(engine::Vec2 position, float minRange, float maxRange) {
    const engine::Vec2 dir = engine::Random::InsideUnitCircle();
    const float v = std::clamp(engine::Random::Value(), 0.0f, 1.0f);
    const float d = minRange + (maxRange - minRange) * v;
    _position = {position.x + dir.x * d, position.y + dir.y * d, 0};
}

double TargetMock::TakeDamage(TakeDamageInfo& info) {
    engine::Log::Info("[Mock] TakeDamage: {}", info.damage);
    return info.damage;
}

double TargetMock::TakeFlatDamage(TakeDamageInfo& info) {
    engine::Log::Info("[Mock] TakeFlatDamage: {}", info.damage);
    return info.damage;
}

void TargetMock::Heal(ITargetable*, double amount, bool, HealingType) {
    engine::Log::Info("[Mock] Heal: {}", amount);
}

void TargetMock::ForceKill() { engine::Log::Info("[Mock] ForceKill"); }

void TargetMock::AddForce(engine::Vec2 force) {
    engine::Log::Info("[Mock] AddForce ({}, {})", force.x, force.y);
}

void TargetMock::AddInterceptor(ITargetable*, double) {
    engine::Log::Info("[Mock] AddInterceptor");
}

void TargetMock::RemoveInterceptor(ITargetable*) { engine::Log::Info("[Mock] RemoveInterceptor"); }

void TargetMock::Intercept(TakeDamageInfo&) { NotSupported("Intercept"); }
void TargetMock::UpdateStatEffect(std::shared_ptr<StatEffect>) { NotSupported("UpdateStatEffect"); }
void TargetMock::UpdateEffect(std::shared_ptr<StatusEffect>) { NotSupported("UpdateEffect"); }
void TargetMock::SizeChange(float, float) { NotSupported("SizeChange"); }

}  // namespace dusk::battle
