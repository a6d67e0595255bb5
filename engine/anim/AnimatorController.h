#pragma once
// The data behind a sprite animator: parameters, states (clips) and the transitions between
// them. Loaded by name from the assets as JSON, or filled in code and then compiled:
//
//   {"parameters": [{"name": "isMoving", "type": "bool"}, {"name": "jump", "type": "trigger"},
//                   {"name": "jumpSpeed", "type": "float", "default": 1}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "length": 1},
//               {"name": "Walk", "tag": "Move", "length": 0.8,
//                "sprites": [{"time": 0, "sprite": "walker"}, {"time": 0.4, "sprite":
//                "walker2"}]},
//               {"name": "Jump", "tag": "Jump", "length": 0.5, "loop": false,
//                "speedParameter": "jumpSpeed",
//                "events": [{"time": 0.3, "function": "LandedAnimationEvent"}]}],
//    "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "isMoving"}]},
//                    {"to": "Jump", "conditions": [{"parameter": "jump"}]},
//                    {"from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1}]}
//
// A transition without "from" leaves any state. Condition modes: "if" (the default) and
// "ifNot" for bools and triggers, "greater" and "less" for floats and ints, "equals" and
// "notEqual" for ints.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Resources.h"

namespace dusk::engine {

enum class AnimatorParameterType : uint8_t { Float, Int, Bool, Trigger };
enum class ConditionMode : uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: not 0 means set
};

// Calls the named handler on the animator's object when playback passes `time` (seconds).
struct AnimationEvent {
    float time = 0;
    std::string function;
    HandlerArg argument;
};

// From `time` (seconds into the clip) on, the object's sprite renderer shows `sprite`.
struct SpriteKey {
    float time = 0;
    std::string sprite;
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float length = 1;  // seconds at speed 1
    bool loop = true;
    float speed = 1;
    std::string speedParameter;  // a float parameter that multiplies the speed; none when empty
    std::vector<AnimationEvent> events;
    std::vector<SpriteKey> sprites;
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time at which it may leave
    bool canTransitionToSelf = false;  // for any-state transitions
};

class AnimatorController : public ConfigAsset {
  public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    // Reads the JSON above and compiles it; throws std::runtime_error naming the fault, and
    // leaves the controller empty then.
    void Bind(std::string_view json) override;
    // Checks the lists and builds the lookups animators use; throws std::runtime_error
    // naming the fault. Call again after changing the lists.
    void Compile();
    bool compiled() const { return compiled_; }
    // Changes with every compile, so animators start over on the new data.
    uint64_t revision() const { return revision_; }

    // --- compiled data, for animators ---
    struct Condition {
        int parameter;
        ConditionMode mode;
        float threshold;
        AnimatorParameterType type;  // the parameter's, so a test reads nothing else
    };
    struct Transition {
        int to;
        bool fromAny;
        bool toSelf;
        bool hasExitTime;
        float exitTime;
        std::vector<Condition> conditions;
    };
    int StateIndex(std::string_view name) const;
    int ParameterIndex(int nameHash) const;
    int defaultStateIndex() const { return default_; }
    // Those with exit time, or those without: any-state transitions first, then the state's
    // own, each in declared order.
    const std::vector<Transition>& TransitionsFrom(int state, bool exitTimed) const {
        return outgoing_[static_cast<size_t>(state)][exitTimed ? 1 : 0];
    }
    // The state's events, by time (equal times in declared order).
    const std::vector<AnimationEvent>& EventsOf(int state) const {
        return events_[static_cast<size_t>(state)];
    }
    int NameHash(int state) const { return stateHashes_[static_cast<size_t>(state)].first; }
    int TagHash(int state) const { return stateHashes_[static_cast<size_t>(state)].second; }
    int SpeedParameter(int state) const { return speedParams_[static_cast<size_t>(state)]; }

  private:
    bool compiled_ = false;
    uint64_t revision_ = 0;
    int default_ = -1;
    std::vector<std::pair<int, int>> paramHashes_;                  // (hash, index), by hash
    std::vector<std::array<std::vector<Transition>, 2>> outgoing_;  // without, with exit time
    std::vector<std::vector<AnimationEvent>> events_;
    std::vector<std::pair<int, int>> stateHashes_;
    std::vector<int> speedParams_;
};

}  // namespace dusk::engine
