/*
 * Animates one chain as a coroutine that draws a link, reports the unit reached, then asks
 * GetNextTarget() for the next one from where that link ended. Activate() gathers the candidates
 * once and Preview() has points made up on demand; both then run the same routine. Animate() wraps
 * it so that the segments are hidden and the preview state is cleared whichever way the chain
 * ends.
 */
#include "abilities/components/LightningChainComponent.h"

#include <algorithm>
#include <cmath>

#include "abilities/framework/TargetMock.h"
#include "core/units/TargetLookup.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace dusk::battle {

namespace {
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

void Place(engine::LineRenderer& segment, engine::Vec3 start, engine::Vec3 end) {
    segment.SetPositionCount(2);
    segment.SetPosition(0, start);
    segment.SetPosition(1, end);
}
}  // namespace

void LightningChainComponent::Activate() {
    _preview = false;
    const engine::Vec3 at = transform().position();
    _possibleTargets.clear();
    for (const auto& [id, entry] : misc::TargetLookup::Enemies())
        if (ITargetable* t = entry.target.get(); t && !t->IsDestructible() && t->IsValid())
            _possibleTargets.emplace_back(t);
    // This order also settles later ties: the sorts in GetNextTarget() are stable, so of two units
    // equally far from a link's end, the one ahead in this list goes first.
    std::stable_sort(_possibleTargets.begin(), _possibleTargets.end(),
                     [at](const TargetRef& a, const TargetRef& b) {
                         return PlanarDistance(a->Position(), at) <
                                PlanarDistance(b->Position(), at);
                     });
    StartRoutine(Animate());
}

void LightningChainComponent::Preview() {
    _preview = true;
    StartRoutine(Animate());
}

ITargetable* LightningChainComponent::GetNextTarget(engine::Vec3 position) {
    ITargetable* next = nullptr;
    if (_preview) {
        // mocks_ owns the point, as the caller only holds a handle to it; Animate() frees them
        // after the routine has finished.
        mocks_.push_back(std::make_unique<TargetMock>(engine::Vec2{position.x, position.y},
                                                      _minRange, _maxRange));
        next = mocks_.back().get();
    } else {
        // Must come before the sort, whose comparison dereferences every handle. Units in _hit are
        // removed, so a chain never returns to one.
        std::erase_if(_possibleTargets, [this](const TargetRef& t) {
            return !t || !t->IsValid() || std::find(_hit.begin(), _hit.end(), t) != _hit.end();
        });
        // Stable: at equal distances the earlier candidate comes first.
        std::stable_sort(_possibleTargets.begin(), _possibleTargets.end(),
                         [position](const TargetRef& a, const TargetRef& b) {
                             return PlanarDistance(a->Position(), position) <
                                    PlanarDistance(b->Position(), position);
                         });
        if (!_possibleTargets.empty()) next = _possibleTargets.front().get();
    }
    // Recorded when chosen, not when reached, so a target that dies on the way is not offered
    // again.
    if (next) _hit.emplace_back(next);
    return next;
}

engine::Routine<> LightningChainComponent::Animate() {
    co_await Routine();
    for (const auto& s : _segments)
        if (engine::LineRenderer* r = s.get()) r->SetEnabled(false);
    _preview = false;
    mocks_.clear();
}

engine::Routine<> LightningChainComponent::Routine() {
    _hit.clear();
    engine::Vec3 start = transform().position();
    TargetRef target = GetNextTarget(start);
    if (!target) co_return;
    const float linkTime = _jumpTime;
    for (size_t i = 0;; ++i) {
        // Running out of segments ends the chain before the chosen target is reported: with 3
        // segments and 5 jumps, three hits are raised.
        if (i >= _segments.size() || !_segments[i]) co_return;
        engine::Ref<engine::LineRenderer> segment = _segments[i];
        engine::Vec3 end = target ? target->Position() : start;
        Place(*segment, start, start);
        segment->SetEnabled(true);
        // The end follows the target while it exists, and stays where it was last seen.
        for (float elapsed = 0; elapsed < linkTime; elapsed += engine::Time::delta()) {
            if (ITargetable* t = target.get()) end = t->Position();
            const float f = std::clamp(_speedCurve.Evaluate(elapsed / linkTime), 0.0f, 1.0f);
            // The renderer may vanish between frames, so it is checked on each pass; the chain
            // goes on without it.
            if (segment) Place(*segment, start, start + (end - start) * f);
            co_await engine::NextFrame();
        }
        if (ITargetable* t = target.get()) end = t->Position();
        OnHit.Raise(target, static_cast<int32_t>(i) + 1);
        if (segment) Place(*segment, start, end);
        // Tested after the hit, so at least one link is made even when _jumps is 0. With 3 jumps
        // the hits carry 1, 2 and 3.
        if (static_cast<int32_t>(i) + 1 >= _jumps) co_return;
        target = GetNextTarget(end);
        if (!target) co_return;
        // The next link starts where this one ended, even if the unit there has since moved or
        // died.
        start = end;
    }
}

}  // namespace dusk::battle
