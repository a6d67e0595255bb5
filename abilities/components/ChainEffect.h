#pragma once
// A chain that jumps from unit to unit: it asks its owner for the next unit near the chain's
// end, reports every unit it reaches, draws the links, holds the finished chain, then pulls it
// back link by link. The owner decides what a reached unit gets; the chain itself does nothing
// to it. Pauses and the hold run on game time, so a paused battle holds the chain too.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "abilities/framework/TargetWrapper.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/fx/LineRenderer.h"
#include "engine/tween/Curves.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::battle {

class ChainEffect : public engine::Behaviour {
  public:
    // The owner's search: a unit near the position, or false.
    using TryGetTarget = std::function<bool(engine::Vec2, ITargetable*&)>;
    using OnHit = std::function<void(ITargetable*)>;

    std::vector<engine::Ref<engine::LineRenderer>> lines;  // one per link
    engine::Ref<engine::SceneObject> chainFront;           // the moving head while extending
    engine::Ref<engine::SceneObject> source;               // the moving tail while retracting
    float lifetime = 2;                                    // seconds the full chain is held
    bool loop = false;  // while held, also join the last unit to the first
    int32_t bounces = 0;
    engine::Vec3 positionOffset{};
    float durationOut = 0.1f, stayAtTargetOut = 0;
    engine::AnimationCurve curveOut = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float durationIn = 0.1f, stayAtTargetIn = 0;
    engine::AnimationCurve curveIn = engine::AnimationCurve::Linear(0, 0, 1, 1);

    void Cast(TryGetTarget getTarget, OnHit onHit, int32_t bounceCount);
    // Starts again with the stored search and handler.
    void Heal() { AnimateOut(); }

    // The unit the moving end heads for, or null.
    ITarget* Target();
    ITarget* PreviousTarget() const { return _previousTarget.get(); }
    bool IsActive() const { return _isActive; }
    bool IsAnimatingOut() const { return _isAnimatingOut; }
    bool Waiting() const { return waiting; }
    // The units reached and still held, in the order reached.
    size_t ChainLength() const { return _chain.size(); }

    void OnStart() override;
    void OnTick() override;
    void OnLateTick() override;

  private:
    using Link = std::shared_ptr<TargetWrapper>;
    bool TryAddBounceTarget();
    void AddTargetToChain();
    void AnimateOut();
    void AnimateIn();
    void TargetHit();
    void AnimationDone();
    void CleanupChain();
    void HideLines(size_t from = 0);
    void DropGone();
    void Draw();
    engine::SceneObject* Moving() const;
    float Duration() const { return _isAnimatingOut ? durationOut : durationIn; }
    float Pause() const { return _isAnimatingOut ? stayAtTargetOut : stayAtTargetIn; }
    const engine::AnimationCurve& Curve() const { return _isAnimatingOut ? curveOut : curveIn; }
    engine::Vec3 At(const Link& link) const;

    std::deque<Link> _targets;
    std::deque<Link> _chain;
    Link _previousTarget;
    bool _isActive = false;
    bool _isAnimatingOut = false;
    float _time = 0;
    double _waitFor = 0;
    bool waiting = false;
    TryGetTarget targeting;
    OnHit onHitHandler;
};

DUSK_COMPONENT(ChainEffect, (),
               (lines, chainFront, source, lifetime, loop, positionOffset, durationOut,
                stayAtTargetOut, durationIn, stayAtTargetIn))

}  // namespace dusk::battle
