#include "abilities/components/BloodSeekerComponent.h"

#include <algorithm>
#include <cmath>

#include "abilities/framework/AbilityCasts.h"
#include "core/util/Extensions.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"

namespace dusk::battle {

namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

bool BloodSeekerComponent::IsValid(ITargetable* t) {
    return TargetRef::Alive(t) && t->IsValid() &&
           Distance(transform().position(), t->Position()) < Range();
}

bool BloodSeekerComponent::TryGetTarget(TargetRef& target) {
    for (const TargetRef& t : _inRangeTargets)
        if (IsValid(t.get())) {
            target = t;
            return true;
        }
    _inRangeTargets.clear();
    target = nullptr;
    AbilitySystem* s = System();
    engine::CircleCollider* circle = rangeCollider.get();
    if (!s || !circle) return false;
    std::vector<ITargetable*> found;
    for (ITargetable* t : s->AOETargets(*circle, engine::PhysicsLayers::GetMask({"enemy"})))
        if (IsValid(t)) found.push_back(t);
    std::stable_sort(found.begin(), found.end(),
                     [](ITargetable* a, ITargetable* b) { return a->Health() < b->Health(); });
    for (ITargetable* t : found) _inRangeTargets.emplace_back(t);
    if (!_inRangeTargets.empty()) target = _inRangeTargets.front();
    return static_cast<bool>(target);
}

bool BloodSeekerComponent::CanCast() { return UltComponent::CanCast() && TryGetTarget(_target); }

void BloodSeekerComponent::ValidateTemplate() {
    UltComponent::ValidateTemplate();
    if (engine::CircleCollider* c = rangeCollider.get()) Extensions::SetRadius(*c, Range());
}

void BloodSeekerComponent::OnInitialized() {
    // The circle first: the base already tries a charge that is full.
    if (engine::CircleCollider* c = rangeCollider.get()) Extensions::SetRadius(*c, Range());
    UltComponent::OnInitialized();
    AbilitySystem* s = System();
    if (!s || listening_) return;
    listening_ = true;
    s->OnKill.Add(this, &BloodSeekerComponent::OnKill);
    s->AnimationEventReceived.Add(this, &BloodSeekerComponent::AnimationEventReceived);
}

void BloodSeekerComponent::OnDestroy() {
    UltComponent::OnDestroy();
    if (!listening_) return;
    if (AbilitySystem* s = System()) {
        s->OnKill.Remove(this, &BloodSeekerComponent::OnKill);
        s->AnimationEventReceived.Remove(this, &BloodSeekerComponent::AnimationEventReceived);
    }
}

engine::Transform* BloodSeekerComponent::Moved() {
    engine::Rigidbody* body = Body2D();
    return body ? &body->transform() : nullptr;
}

void BloodSeekerComponent::OnTick() {
    if (!_isMoving) return;
    engine::Transform* t = Moved();
    if (!t) return;
    const engine::Vec3 at = t->position();
    const float step = Ability().pounceSpeed * static_cast<float>(engine::Time::delta());
    const float left = Distance(at, _targetPosition);
    t->SetPosition(left <= step ? _targetPosition : at + (_targetPosition - at) * (step / left));
}

engine::Routine<> BloodSeekerComponent::AbilityRoutine() {
    ITargetable* target = _target.get();
    if (!target) co_return;
    if (AbilitySystem* s = System()) NoteCast(s, "BloodSeeker");
    _targetPosition = target->Position();
    ResetTriggers();
    const engine::Ref<engine::Animator> animator = Animator();
    if (animator) animator->SetTrigger(StartDash);
    ITargetable* self = SelfTarget();
    const TargetRef selfRef(self);
    if (self) self->SetTargetable(false);
    const engine::Ref<engine::Rigidbody> body = Body2D();
    if (body) body->simulated = false;
    auto in = [animator](const char* state) {
        return [animator, state] {
            return !animator || animator->GetCurrentStateInfo().IsName(state);
        };
    };
    auto notIn = [animator](const char* state) {
        return
            [animator, state] { return animator && animator->GetCurrentStateInfo().IsName(state); };
    };
    co_await engine::Until(in("Start Of Dash"));
    co_await engine::While(notIn("Start Of Dash"));
    _isMoving = true;
    AbilitySystem* s = System();
    if (s) s->LookAtPosition = {_targetPosition.x, _targetPosition.y};
    // The dash follows a moving target; a dead one leaves its last position.
    while (body &&
           Distance(body->transform().position(), _targetPosition) > closeToTargetDistance) {
        if (ITargetable* t = _target.get(); t && t->IsValid()) _targetPosition = t->Position();
        co_await engine::NextFrame();
    }
    if ((s = System())) s->LookAtPosition = {};
    if (animator) animator->SetTrigger(StopDash);
    co_await engine::Until(in("End Of Dash"));
    co_await engine::While(notIn("End Of Dash"));
    _isMoving = false;
    if (body) body->simulated = true;
    if (ITargetable* me = selfRef.get()) me->SetTargetable(true);
}

void BloodSeekerComponent::AnimationEventReceived(const AbilityAnimationEvent& /*e*/) {
    ITargetable* t = _target.get();
    if (!_isMoving || !IsValid(t)) return;
    if (AbilitySystem* s = System()) s->DealDamage(t, Ability().damage);
}

void BloodSeekerComponent::OnKill() {
    if (BloodLustComponent* lust = bloodLustComponent.get()) lust->Max();
}

}  // namespace dusk::battle
