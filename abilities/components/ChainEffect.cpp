/*
 * Runs the chain through three stages on game time: extend, hold, retract. Cast() stores the
 * callbacks and tries to reach the first two units at once. After that OnTick() moves the head,
 * and later the tail, from _previousTarget towards whatever Target() returns, and TargetHit()
 * advances the state when a move completes. _targets queues units found but not yet reached, while
 * _chain holds those reached. OnLateTick() redraws the links from _chain.
 */
#include "abilities/components/ChainEffect.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace dusk::battle {

namespace {
void Place(engine::LineRenderer& line, engine::Vec3 start, engine::Vec3 end) {
    line.SetPositionCount(2);
    line.SetPosition(0, start);
    line.SetPosition(1, end);
}
void Show(engine::SceneObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

// bounceCount counts units, not links: each successful search spends one. Up to two are spent
// before the first tick, so a count of 5 leaves 3 for the animated part.
void ChainEffect::Cast(TryGetTarget getTarget, OnHit onHit, int32_t bounceCount) {
    targeting = std::move(getTarget);
    onHitHandler = std::move(onHit);
    bounces = bounceCount;
    AnimateOut();
}

void ChainEffect::OnStart() {
    HideLines();
    Show(chainFront.get(), false);
}

engine::Vec3 ChainEffect::At(const Link& link) const {
    return link->CachedPosition() + positionOffset;
}

engine::SceneObject* ChainEffect::Moving() const {
    return _isAnimatingOut ? chainFront.get() : source.get();
}

// Searches from the last unit reached, or from this object when there is none. A failed search
// spends no bounce, and a found unit is only queued here.
bool ChainEffect::TryAddBounceTarget() {
    const engine::Vec3 from =
        _previousTarget ? _previousTarget->CachedPosition() : transform().position();
    ITargetable* found = nullptr;
    if (!targeting || !targeting({from.x, from.y}, found) || !found) return false;
    _targets.push_back(std::make_shared<TargetWrapper>(found));
    --bounces;
    return true;
}

// Takes queued units until one is still valid. _previousTarget is set before the handler runs but
// the unit joins _chain after it, so a handler that reads ChainLength() does not see this unit
// counted yet.
void ChainEffect::AddTargetToChain() {
    while (!_targets.empty()) {
        Link next = std::move(_targets.front());
        _targets.pop_front();
        next->CachedPosition();
        // A unit that died on the way is let go, not reported.
        if (!next->Valid()) continue;
        _previousTarget = next;
        if (onHitHandler) onHitHandler(next->Target());
        _chain.push_back(std::move(next));
        return;
    }
}

void ChainEffect::AnimateOut() {
    _targets.clear();
    _chain.clear();
    HideLines();
    waiting = false;
    _time = 0;
    bool found = TryAddBounceTarget();
    if (found) AddTargetToChain();
    // A second unit must be found for the chain to start. If that search fails the effect stays
    // inactive, although the first unit has already been reported.
    found = found && !_chain.empty() && TryAddBounceTarget();
    if (found) AddTargetToChain();
    if (!found || _chain.empty()) {
        _isActive = false;
        Show(chainFront.get(), false);
        engine::Log::Warning("Exiting: Couldn't find target");
        return;
    }
    const engine::Vec3 first = At(_chain.front());
    if (engine::SceneObject* s = source.get()) s->transform().SetPosition(first);
    if (engine::SceneObject* f = chainFront.get()) f->transform().SetPosition(first);
    _isActive = true;
    _isAnimatingOut = true;
    _waitFor = 0;
    Show(chainFront.get(), true);
}

// More than a getter: while extending it drops queued units that are gone and may run a search
// that spends a bounce. Further calls return the same queued unit until it is reached or lost, so
// they spend nothing more.
ITarget* ChainEffect::Target() {
    if (_isAnimatingOut) {
        while (!_targets.empty()) {
            _targets.front()->CachedPosition();
            if (_targets.front()->Valid()) return _targets.front().get();
            _targets.pop_front();
        }
        if (bounces <= 0) return nullptr;
        if (!TryAddBounceTarget()) {
            engine::Log::Warning("Exiting: Couldn't Find next target");
            return nullptr;
        }
        return _targets.front().get();
    }
    DropGone();
    return _chain.empty() ? nullptr : _chain.front().get();
}

void ChainEffect::DropGone() {
    std::erase_if(_chain, [](const Link& l) {
        l->CachedPosition();
        return !l->Valid();
    });
}

void ChainEffect::OnTick() {
    if (!_isActive || engine::Time::time() < _waitFor) return;
    // The hold is over, so the first unit becomes the start of the retraction and the next one its
    // goal: for A, B, C the tail first runs from A to B.
    if (waiting) {
        DropGone();
        if (!_chain.empty()) {
            _previousTarget = _chain.front();
            _chain.pop_front();
        }
        waiting = false;
    }
    ITarget* target = Target();
    if (!target) {
        AnimationDone();
        return;
    }
    const float duration = Duration();
    // A duration of zero gives 1, which avoids the division and completes the move in a single
    // tick.
    const float f =
        std::clamp(duration > 0 ? Curve().Evaluate(_time / duration) : 1.0f, 0.0f, 1.0f);
    if (engine::SceneObject* moving = Moving()) {
        const engine::Vec3 from =
            _previousTarget ? At(_previousTarget) : transform().position() + positionOffset;
        const engine::Vec3 to = target->CachedPosition() + positionOffset;
        moving->transform().SetPosition(from + (to - from) * f);
    }
    // With a duration of 0.1 and ticks of 0.04, _time reads 0, 0.04, 0.08 and 0.12, so the fourth
    // tick hits.
    if (_time >= duration) TargetHit();
    _time += engine::Time::delta();
}

void ChainEffect::TargetHit() {
    _time = 0;
    if (_isAnimatingOut) {
        AddTargetToChain();
        // This call also queues the next unit, so the hold starts here only when no bounce or no
        // candidate is left.
        if (!Target()) AnimationDone();
    } else {
        DropGone();
        // A single remaining unit is the one the tail has just reached. With B and C held,
        // reaching B pops it and goes on; reaching C ends the effect.
        if (_chain.size() < 2) AnimationDone();
        if (!_chain.empty()) {
            _previousTarget = _chain.front();
            _chain.pop_front();
        }
    }
    if (!_isActive) return;
    const double now = engine::Time::time();
    // Extends a later deadline instead of replacing it. If AnimateIn() has just run at time 10
    // with a lifetime of 2, the result is 12 plus stayAtTargetIn, because the direction has
    // already flipped.
    _waitFor = (_waitFor > now ? _waitFor : now) + Pause();
}

void ChainEffect::AnimationDone() {
    if (_isAnimatingOut) {
        AnimateIn();
    } else {
        CleanupChain();
    }
}

void ChainEffect::AnimateIn() {
    waiting = true;
    _waitFor = engine::Time::time() + lifetime;
    _isAnimatingOut = false;
}

void ChainEffect::CleanupChain() {
    Show(chainFront.get(), false);
    _isActive = false;
    _targets.clear();
}

void ChainEffect::HideLines(size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (engine::LineRenderer* l = lines[i].get()) l->SetEnabled(false);
}

void ChainEffect::OnLateTick() {
    if (!_isActive) {
        HideLines();
        return;
    }
    Draw();
}

void ChainEffect::Draw() {
    DropGone();
    const size_t n = _chain.size();
    std::vector<engine::Vec3> at;
    at.reserve(n);
    for (const Link& l : _chain) at.push_back(At(l));
    auto line = [this](size_t i, engine::Vec3 a, engine::Vec3 b) {
        if (i >= lines.size() || !lines[i]) return;
        Place(*lines[i], a, b);
        lines[i]->SetEnabled(true);
    };
    size_t used = 0;
    if (!_isAnimatingOut && !waiting) {
        // Retracting: the tail, then a link to each unit still held.
        const engine::Vec3 tail =
            source ? source->transform().position() : transform().position() + positionOffset;
        // OnTick() placed the source with positionOffset included, so the offset is not added to
        // its position again.
        if (n > 0) line(0, tail, at[0]);
        for (size_t i = 1; i < n; ++i) line(i, at[i - 1], at[i]);
        used = n;
    } else {
        for (size_t i = 1; i < n; ++i) line(i - 1, at[i - 1], at[i]);
        used = n > 0 ? n - 1 : 0;
        if (_isAnimatingOut && n > 0 && chainFront) {
            line(n - 1, at[n - 1], chainFront->transform().position());
            used = n;
        } else if (loop && n >= 2) {
            line(n - 1, at[n - 1], at[0]);
            used = n;
        }
    }
    HideLines(used);
}

}  // namespace dusk::battle
