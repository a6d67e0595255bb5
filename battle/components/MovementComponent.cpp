#include "battle/components/MovementComponent.h"

#include <algorithm>
#include <cmath>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/flow/BattleManager.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/TargetLookup.h"
#include "core/util/Extensions.h"
#include "economy/BoosterMinionSpeedController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

namespace {
engine::Vec2 Unit2(engine::Vec2 d) {
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    return len < 0.00001f ? engine::Vec2{} : engine::Vec2{d.x / len, d.y / len};
}
float Squared3(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

int MovementComponent::IsMovingBool() {
    static const int id = engine::Animator::StringToHash("isMoving");
    return id;
}

void MovementComponent::OnCreate() {
    engine::SceneObject* root = object().parent() ? object().parent() : &object();
    if (!_animator) _animator = root->GetComponentInChildren<engine::Animator>();
    if (!_rigidbody) _rigidbody = root->GetComponentInChildren<engine::Rigidbody>();
    if (!_statusEffectsComponent)
        _statusEffectsComponent = root->GetComponentInChildren<StatusEffectsComponent>();
}

void MovementComponent::OnStart() {
    if (StatusEffectsComponent* s = _statusEffectsComponent.get()) {
        s->StatModifierChanged.Add(this, &MovementComponent::OnStatModifierChanged);
        s->StatusEffectsChanged.Add(this, &MovementComponent::OnStatusEffectsChanged);
        subscribed_ = true;
    }
}

void MovementComponent::UnSubscribe() {}

void MovementComponent::OnDestroy() {
    if (subscribed_)
        if (StatusEffectsComponent* s = _statusEffectsComponent.get()) {
            s->StatModifierChanged.Remove(this, &MovementComponent::OnStatModifierChanged);
            s->StatusEffectsChanged.Remove(this, &MovementComponent::OnStatusEffectsChanged);
        }
    ControlledBehaviour::OnDestroy();
}

void MovementComponent::OnStatModifierChanged(StatusEffectsComponent* sender, StatType stat) {
    if (stat == StatType::MovementSpeed)
        _movementSpeedStatModifier = sender->StatModifier(StatType::MovementSpeed);
}

void MovementComponent::OnStatusEffectsChanged() {
    if (StatusEffectsComponent* s = _statusEffectsComponent.get())
        _movementSpeedStatModifier = s->StatModifier(StatType::MovementSpeed);
}

float MovementComponent::Speed() const {
    return _movementSpeedStatModifier *
           static_cast<float>(speed * (1 + BoosterMinionSpeedController::SpeedModifier()));
}

void MovementComponent::FixedTick(float /*fixedDeltaTime*/) {
    engine::Animator* a = _animator.get();
    if (!a) return;
    a->SetBool(IsMovingBool(), true);
    if (a->GetCurrentStateInfo().IsTag("Move")) Move();
}

void MovementComponent::Move() {
    if (engine::Rigidbody* body = _rigidbody.get())
        body->velocity = engine::Vec2{0, 1} * (Speed() * engine::Time::fixedDelta());
}

MinionMovement::MinionMovement() {
    _offset = (*_sharedOffsetIndex + 1) % 30;
    ++*_sharedOffsetIndex;
}

bool MinionMovement::IsValid(ITargetable* t) const {
    return t && t->IsValid() && t->Position().y >= transform().position().y;
}

bool MinionMovement::TryGetTarget() {
    if (IsValid(_target.get())) return true;
    for (const TargetRef& t : inRangeTargets)
        if (IsValid(t.get())) {
            _target = t;
            return true;
        }
    const engine::Vec3 here = transform().position();
    std::vector<std::pair<float, ITargetable*>> found;
    for (const auto& [id, entry] : misc::TargetLookup::Enemies()) {
        ITargetable* t = entry.target.get();
        if (t && !t->IsDestructible() && t->IsValid())
            found.emplace_back(Squared3(t->Position(), here), t);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    inRangeTargets.clear();
    for (auto& [d, t] : found) inRangeTargets.emplace_back(t);
    _target = inRangeTargets.empty() ? TargetRef() : inRangeTargets.front();
    return _target.get() != nullptr;
}

void MinionMovement::OnTick() {
    if ((engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % 30 == 0) TryGetTarget();
}

void MinionMovement::OnLateTick() {
    ITargetable* t = _target.get();
    if (!IsValid(t)) {
        _closeToTarget = false;
        return;
    }
    if (Squared3(t->Position(), transform().position()) <= _distance * _distance)
        _closeToTarget = true;
}

float MinionMovement::Speed() const {
    return _movementSpeedStatModifier *
           static_cast<float>(speed * _speedModifier *
                              (1 + BoosterMinionSpeedController::SpeedModifier()));
}

void MinionMovement::Move() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const engine::Vec3 here = body->transform().position();
    if (BattleNecromancerController* necro = BattleNecromancerController::Instance()) {
        const engine::Vec2 n = necro->Position();
        const float dx = n.x - here.x, dy = n.y - here.y;
        const BattleSettings& s = BattleManager::Settings();
        const float t = Extensions::Clamp((dx * dx + dy * dy) / s.SpeedRolloffDistance, 0.0f, 1.0f);
        _speedModifier = 1 + (s.SpeedRolloffValue - 1) * t;
    }
    engine::Vec2 direction{0, 1};
    ITargetable* target = _target.get();
    if (IsValid(target) && _closeToTarget) {
        const engine::Vec3 p = target->Position();
        direction = Unit2({p.x - here.x, p.y - here.y});
    }
    body->velocity = direction * (Speed() * engine::Time::fixedDelta());
}

void EnemyMovement::OnStart() {
    MovementComponent::OnStart();
    distance = BattleManager::Settings().EnemyNecromancerDistance;
}

void EnemyMovement::OnLateTick() {
    if (engine::Time::frameCount() % 30 != 0 || _closeToNecromancer) return;
    BattleNecromancerController* necro = BattleNecromancerController::Instance();
    if (!necro) return;
    const engine::Vec2 n = necro->Position();
    const engine::Vec3 p = transform().position();
    const float dx = n.x - p.x, dy = n.y - p.y;
    if (std::sqrt(dx * dx + dy * dy) <= distance) _closeToNecromancer = true;
}

void EnemyMovement::Move() {
    engine::Rigidbody* body = _rigidbody.get();
    if (!body) return;
    const float step = engine::Time::fixedDelta();
    const engine::Vec3 here = body->transform().position();
    BattleNecromancerController* necro = BattleNecromancerController::Instance();
    engine::Vec2 v = body->velocity;
    float wantedY;
    if (_closeToNecromancer && necro && necro->Position().y < here.y) {
        const engine::Vec2 n = necro->Position();
        const engine::Vec2 d = Unit2({n.x - here.x, n.y - here.y});
        v.x = d.x * Speed() * step;
        wantedY = d.y * Speed() * step;
    } else {
        wantedY = -Speed() * step;
    }
    v.y = wantedY + (body->velocity.y > 0 ? body->velocity.y : 0.0f);
    body->velocity = v;
    if (engine::Animator* a = _animator.get()) a->SetBool(IsMovingBool(), true);
}

}  // namespace dusk::battle
