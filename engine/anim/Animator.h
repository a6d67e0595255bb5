#pragma once
// Plays an animator controller on its object, on scaled game time (or on real time, so it runs
// while the game is paused), once per frame after the routines. Each frame: transitions without
// exit time are taken first (the first whose conditions hold; triggers it tests are used up), then
// the state's time advances by delta x speed x state speed x speed parameter, the animation events
// passed on the way call their handler on every behaviour of the object (each event once per pass,
// in order, across loops), the sprite key is applied (to the object's sprite renderer, else its UI
// image), and last the transitions with exit time are tried. Layer 0 is the only layer.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParam.h"

namespace dusk::engine {

struct AnimatorStateInfo {
    const AnimatorState* state = nullptr;  // none without a controller
    int nameHash = 0;
    int tagHash = 0;
    float normalizedTime = 0;   // grows past 1 as a looping state repeats
    float length = 0;           // seconds at speed 1
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // its speed parameter's value
    bool loop = false;

    const std::string& name() const;
    const std::string& tag() const;
    bool IsName(std::string_view n) const { return state && state->name == n; }
    bool IsTag(std::string_view t) const { return state && state->tag == t; }
};

namespace anim_detail {
class AnimationSystem;
}

// Which clock advances an animator.
enum class AnimatorUpdateMode : uint8_t { Normal, UnscaledTime };

class Animator : public Behaviour {
  public:
    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller;
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Creation order, which animators are advanced in.
    uint64_t id() const { return id_; }

    // The id of a parameter or state name; compute it once and keep it.
    static int StringToHash(std::string_view name);

    // Parameters by name or id. An unknown name, or one of another type, is reported once
    // and ignored; getters then give 0 or false.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    // As SetBool(id) and SetFloat(id), reports included, with the look-up kept in `param`.
    void SetBool(AnimatorParam& param, bool value) {
        if (Value* v = Kept(param, AnimatorParameterType::Bool)) Store(v->b, value);
    }
    void SetFloat(AnimatorParam& param, float value) {
        if (Value* v = Kept(param, AnimatorParameterType::Float)) Store(v->f, value);
    }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int id) const;
    bool HasParameter(std::string_view name) const;

    AnimatorStateInfo GetCurrentStateInfo() const;
    // GetCurrentStateInfo().IsTag(tag), without the rest of the record.
    bool CurrentStateHasTag(std::string_view tag) const;
    // Jumps to a state at a normalised time; an unknown name is reported and ignored.
    void Play(std::string_view state, float normalizedTime = 0);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class anim_detail::AnimationSystem;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    // Binds to the controller as it now is; false without one that compiles. Inline while
    // nothing changed, as it is asked several times a frame.
    bool Bind() const { return StillBound() || Rebind(); }
    bool StillBound() const {
        const AnimatorController* c = controller.get();
        return c && c == bound_ && c->compiled() && c->revision() == boundRevision_;
    }
    bool Rebind() const;
    // Stores a parameter's value; a change has the transitions without exit time tested again.
    template <class T>
    void Store(T& slot, T value) {
        if (!(slot == value)) retest_ = true;
        slot = value;
    }
    Value* Param(int id, AnimatorParameterType type, const char* use) const;
    Value* Kept(AnimatorParam& param, AnimatorParameterType type) {
        if (param.binding_ == binding_ && param.type_ == static_cast<uint8_t>(type) && StillBound())
            return &values_[static_cast<size_t>(param.index_)];
        return Find(param, type);
    }
    Value* Find(AnimatorParam& param, AnimatorParameterType type);
    void Enter(int state, double time) const;
    void Advance(float dt);
    bool TryTransitions(bool exitTimed, double prevNormalized, double normalized);
    bool Holds(const AnimatorController::Condition& c) const;
    // Fires the events in (from, to], or [from, to] right after entering a state. False when
    // a handler ended playback of this state.
    bool FireEvents(double from, double to);
    bool StillPlaying(const Ref<Animator>& self, uint64_t serial) const;
    void ApplySprite() const;
    void ReportOnce(const std::string& what) const;

    uint64_t id_;
    mutable const AnimatorController* bound_ = nullptr;
    mutable uint64_t boundRevision_ = 0;
    mutable uint64_t binding_ = 0;  // unique per binding, in the whole process
    mutable std::vector<Value> values_;
    mutable int state_ = -1;
    mutable double time_ = 0;        // seconds into the state, at speed-adjusted pace
    mutable bool entering_ = false;  // nothing played since entering
    // The transitions without exit time depend on the state and the parameters only: tested
    // again only after either changed.
    mutable bool retest_ = true;
    mutable uint64_t serial_ = 0;  // counts state entries
    mutable int spriteKey_ = -1;
    mutable std::vector<std::string> reported_;
};

}  // namespace dusk::engine
