#pragma once
// What a tweening behaviour keeps: its settings and the ids of the tweens it started.
#include <cstdint>
#include <vector>

#include "platform/Record.h"

namespace dusk {

enum class TweenScaleType : int32_t { Vector3 = 0, LocalPercentage = 1 };
DUSK_ENUM(TweenScaleType, "TweenScaleType", Vector3, LocalPercentage)

struct TweeningBehaviourSettingsData {
    // Which kind of scale tween the object is meant for; callers pick the operation themselves.
    TweenScaleType tweenScaleType = TweenScaleType::Vector3;
    bool cancelTweensOnDisable = false;
    // Every id started, never pruned: cancelling skips the ones the engine no longer knows.
    std::vector<int32_t> tweenIDs;
    std::vector<int32_t> specialTweenIDs;
};
DUSK_RECORD(TweeningBehaviourSettingsData, "TweeningBehaviourSettingsData", (),
            (tweenScaleType, cancelTweensOnDisable, tweenIDs, specialTweenIDs))

}  // namespace dusk
