/*
 * Runs sprite and event state machines on scene objects. In the Animation phase of each frame one
 * system walks the enabled animators, and each tests its pending conditions, moves its clock,
 * fires the events it passed, shows the sprite due and last tests exit-timed transitions. Play,
 * transitions and a new binding all switch states through Enter, which resets what belongs to the
 * state. Parameter values lie in values_ by the controller's parameter index, so a changed
 * controller or revision rebuilds them. Event handlers can change or destroy the animator, so the
 * frame's work goes on only while StillPlaying holds.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeName.h"
#include "engine/detail/ScratchVector.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/detail/LiveList.h"
#include "engine/ui/Image.h"

namespace dusk::engine {

namespace anim_detail {

// The enabled animators, advanced in creation order each frame.
class AnimationSystem {
  public:
    // Never destroyed: animators that die at process exit still leave the list safely.
    static AnimationSystem& Get() {
        static AnimationSystem* s = new AnimationSystem;
        return *s;
    }
    // Ids count up from 1 and start over at a process reset, so they are unique only between
    // resets.
    uint64_t NextId() { return nextId_++; }
    void Add(Animator& a) {
        Ensure();
        live_.Add(&a);
    }
    void Remove(Animator& a) { live_.Remove(&a); }

  private:
    // The flag stays set through a process reset, so the system and the reset hook are added once
    // per process, at the first enabled animator.
    void Ensure() {
        if (registered_) return;
        registered_ = true;
        Engine::AddSystem(FramePhase::Animation, "animation", [this] {
            const float dt = Time::delta(), real = Time::unscaledDelta();
            live_.Walk([dt, real](Animator& a) {
                a.Advance(a.updateMode == AnimatorUpdateMode::UnscaledTime ? real : dt);
            });
        });
        OnProcessReset([this] {
            live_.Clear();
            nextId_ = 1;
        });
    }
    fx_detail::LiveList<Animator> live_;
    uint64_t nextId_ = 1;
    bool registered_ = false;
};

}  // namespace anim_detail

using anim_detail::AnimationSystem;

namespace {

constexpr int kMaxLoopsPerFrame = 256;

// Names behind ids, so reports can say which parameter was meant.
std::unordered_map<int, std::string>& HashNames() {
    static auto* names = new std::unordered_map<int, std::string>;
    return *names;
}

// Falls back to the number, as "#42", for an id that was never hashed here or came after the name
// table was full.
std::string NameOf(int id) {
    auto it = HashNames().find(id);
    return it != HashNames().end() ? fmt::format("\"{}\"", it->second) : fmt::format("#{}", id);
}

// An overload beside the one for std::type_info, which FireEvents uses. The article is part of the
// text, so a report reads "is a float, not an int".
const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

}  // namespace

// The shared empty string gives the reference something to refer to when there is no state.
const std::string& AnimatorStateInfo::name() const {
    static const std::string none;
    return state ? state->name : none;
}

const std::string& AnimatorStateInfo::tag() const {
    static const std::string none;
    return state ? state->tag : none;
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    // Unsigned arithmetic wraps modulo 2^32, and the cast to a byte gives characters above 127 the
    // same hash whether char is signed or not.
    for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
    int id = static_cast<int>(h);
    auto& names = HashNames();
    // The cap bounds the memory spent on names. Past it ids stay correct, and only reports lose
    // the readable name.
    if (names.size() < 4096) names.try_emplace(id, name);
    return id;
}

Animator::Animator() : id_(AnimationSystem::Get().NextId()) {}

Animator::~Animator() { AnimationSystem::Get().Remove(*this); }

void Animator::OnEnable() {
    Behaviour::OnEnable();
    AnimationSystem::Get().Add(*this);
}

void Animator::OnDisable() {
    Behaviour::OnDisable();
    AnimationSystem::Get().Remove(*this);
}

void Animator::ReportOnce(const std::string& what) const {
    // The whole text is the key, so a fault met every frame is logged once per animator, while the
    // same fault with another name is logged again.
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    Log::Warning("animator on '{}': {}", object().Path(), what);
}

// --- binding and parameters ---------------------------------------------------------------

bool Animator::Rebind() const {
    AnimatorController* c = controller.get();
    if (!c) {
        // Forgetting the binding means that even the same controller, when assigned again, starts
        // from its defaults and default state.
        bound_ = nullptr;
        state_ = -1;
        return false;
    }
    if (!c->compiled()) {
        try {
            c->Compile();
        } catch (const std::exception& e) {
            // The old binding is left as it was, and the next call tries to compile again.
            ReportOnce(std::string("its controller is broken: ") + e.what());
            return false;
        }
    }
    // The pointer alone is not enough: a new revision of the same controller may order its states
    // and parameters differently, and the indices kept here would then be wrong.
    if (c != bound_ || c->revision() != boundRevision_) {
        bound_ = c;
        boundRevision_ = c->revision();
        static uint64_t bindings = 0;
        // Counted over all animators, so an index cached in an AnimatorParam for one animator is
        // not taken as valid for another. The first number is 1, which leaves 0 to mean no
        // binding.
        binding_ = ++bindings;
        values_.assign(c->parameters.size(), {});
        for (size_t i = 0; i < values_.size(); ++i) {
            float d = c->parameters[i].defaultValue;
            // Each value holds all three forms, and the parameter's type decides which is read: a
            // default of 2.5 becomes 2.5, 2 and true.
            values_[i] = {d, static_cast<int>(d), d != 0};
        }
        state_ = -1;
        retest_ = true;
        // Enter reads bound_ to show the first sprite, so this comes after the binding is set.
        // Without a default state, state_ stays -1 and Advance does nothing.
        if (c->defaultStateIndex() >= 0) Enter(c->defaultStateIndex(), 0);
    }
    return true;
}

// The pointer leads into values_, so it holds only until the next rebinding. Types must match
// exactly: an int parameter cannot be read as a float.
Animator::Value* Animator::Param(int id, AnimatorParameterType type, const char* use) const {
    if (!Bind()) {
        ReportOnce("no controller to " + std::string(use) + " " + NameOf(id));
        return nullptr;
    }
    int idx = bound_->ParameterIndex(id);
    if (idx < 0) {
        ReportOnce("no parameter " + NameOf(id));
        return nullptr;
    }
    AnimatorParameterType actual = bound_->parameters[static_cast<size_t>(idx)].type;
    if (actual != type) {
        ReportOnce("parameter " + NameOf(id) + " is " + TypeName(actual) + ", not " +
                   TypeName(type));
        return nullptr;
    }
    return &values_[static_cast<size_t>(idx)];
}

Animator::Value* Animator::Find(AnimatorParam& param, AnimatorParameterType type) {
    Value* v = Param(param.id_, type, "set");
    if (v) {
        param.index_ = static_cast<int>(v - values_.data());
        param.binding_ = binding_;
        param.type_ = static_cast<uint8_t>(type);
    } else {
        // Bindings start at 1, so 0 matches none and a failed lookup is not remembered as a valid
        // index.
        param.binding_ = 0;
    }
    return v;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Param(id, AnimatorParameterType::Bool, "set")) Store(v->b, value);
}
// A missing parameter or a wrong type is reported once and reads as false; the numeric getters
// give 0.
bool Animator::GetBool(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Bool, "read");
    return v && v->b;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Param(id, AnimatorParameterType::Float, "set")) Store(v->f, value);
}
float Animator::GetFloat(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Float, "read");
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Param(id, AnimatorParameterType::Int, "set")) Store(v->i, value);
}
int Animator::GetInteger(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Int, "read");
    return v ? v->i : 0;
}
// The trigger stays set until a transition with it among its conditions is taken, or until
// ResetTrigger.
void Animator::SetTrigger(int id) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, "set")) Store(v->b, true);
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, "reset")) Store(v->b, false);
}
bool Animator::IsTriggerSet(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Trigger, "read");
    return v && v->b;
}

bool Animator::HasParameter(std::string_view name) const {
    // Goes past Param so that asking for an absent name reports nothing.
    return Bind() && bound_->ParameterIndex(StringToHash(name)) >= 0;
}

// --- states ---------------------------------------------------------------------------------

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!Bind() || state_ < 0) return info;
    const AnimatorState& s = bound_->states[static_cast<size_t>(state_)];
    // Points into the controller's own states, so the info must not be kept beyond a change to
    // them.
    info.state = &s;
    info.nameHash = bound_->NameHash(state_);
    info.tagHash = bound_->TagHash(state_);
    // Not wrapped for loops: 2.5 s into a looping state of 1 s gives 2.5.
    info.normalizedTime = static_cast<float>(time_ / s.length);
    info.length = s.length;
    info.speed = s.speed;
    int sp = bound_->SpeedParameter(state_);
    info.speedMultiplier = sp >= 0 ? values_[static_cast<size_t>(sp)].f : 1.0f;
    info.loop = s.loop;
    return info;
}

bool Animator::CurrentStateHasTag(std::string_view tag) const {
    if (!Bind() || state_ < 0) return false;
    return bound_->states[static_cast<size_t>(state_)].tag == tag;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Bind()) {
        ReportOnce("no controller to play \"" + std::string(state) + "\"");
        return;
    }
    int idx = bound_->StateIndex(state);
    if (idx < 0) {
        ReportOnce("no state \"" + std::string(state) + "\"");
        return;
    }
    // A fraction of the state's length: 0.5 in a 2 s state starts at 1 s. Playing the current
    // state restarts it.
    Enter(idx,
          static_cast<double>(normalizedTime) * bound_->states[static_cast<size_t>(idx)].length);
}

void Animator::Enter(int state, double time) const {
    state_ = state;
    time_ = std::max(time, 0.0);
    // Makes an event exactly at the start time fire, which FireEvents would otherwise count as
    // already passed.
    entering_ = true;
    retest_ = true;
    // Tells a running FireEvents that a handler entered a state, even if it is the same one again.
    ++serial_;
    // Key indices belong to one state. Without this, key 0 of the new state could pass for the key
    // 0 already shown.
    spriteKey_ = -1;
    ApplySprite();
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    // Ints are compared as floats, so beyond 2^24 neighbours can merge: 16777217 compares as
    // 16777216.
    float n = c.type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
    switch (c.mode) {
        case ConditionMode::If:
            return v.b;
        case ConditionMode::IfNot:
            return !v.b;
        case ConditionMode::Greater:
            return n > c.threshold;
        case ConditionMode::Less:
            return n < c.threshold;
        case ConditionMode::Equals:
            return n == c.threshold;
        case ConditionMode::NotEqual:
            return n != c.threshold;
    }
    return false;
}

bool Animator::TryTransitions(bool exitTimed, double prevNormalized, double normalized) {
    const bool loop = bound_->states[static_cast<size_t>(state_)].loop;
    // The first transition that passes wins, so their order is their priority, and one call takes
    // at most one.
    for (const auto& t : bound_->TransitionsFrom(state_, exitTimed)) {
        // Without this, a transition from any state would restart its own target whenever its
        // conditions held.
        if (t.fromAny && t.to == state_ && !t.toSelf) continue;
        // With exit time 0.9, going from 0.85 to 0.95 lifts the floor from -1 to 0 and counts;
        // 0.95 to 1.05 stays at 0 and does not. The test against 0 makes an exit time of 2.5 wait
        // for the third loop. If the conditions fail at that moment, a looping state waits for its
        // next pass.
        if (exitTimed) {
            // A looping state passes its exit point once per loop; a single one stays past it.
            bool reached = loop ? std::floor(normalized - t.exitTime) >= 0 &&
                                      std::floor(normalized - t.exitTime) >
                                          std::floor(prevNormalized - t.exitTime)
                                : normalized >= t.exitTime;
            if (!reached) continue;
        }
        // With no conditions this is true, so the transition is taken at once.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const auto& c) { return Holds(c); }))
            continue;
        // Only the triggers of the transition taken are used up; others stay set for later.
        for (const auto& c : t.conditions)
            if (c.type == AnimatorParameterType::Trigger)
                values_[static_cast<size_t>(c.parameter)].b = false;
        // The new state starts at 0; time run past the exit point is not carried over.
        Enter(t.to, 0);
        return true;
    }
    return false;
}

bool Animator::StillPlaying(const Ref<Animator>& self, uint64_t serial) const {
    // The handle is tested first, as the other tests read members of an animator that a handler
    // may have destroyed.
    return self && isActiveAndEnabled() && serial_ == serial && bound_ == controller.get();
}

bool Animator::FireEvents(double from, double to) {
    const auto& events = bound_->EventsOf(state_);
    if (events.empty()) return true;
    const AnimatorState& s = bound_->states[static_cast<size_t>(state_)];
    const double length = s.length;
    // Copied before any handler runs, since a handler that calls Play changes both members.
    const bool inclusive = entering_;
    const uint64_t serial = serial_;
    // Handles, as a handler may destroy behaviours of the object. Borrowed storage and the
    // cached type test: a wave's units all fire their first events in the frame they spawn.
    // Taken at the first event due: most frames of a state with events pass none.
    std::optional<Ref<Animator>> self;
    std::optional<detail::ScratchVector<Ref<Behaviour>>> held;
    auto fire = [&](const AnimationEvent& e) {
        if (!held) {
            self.emplace(this);
            held.emplace();
        }
        std::vector<Ref<Behaviour>>& receivers = **held;
        // Collected once and kept for the later events of this call, so a behaviour added by a
        // handler is normally not asked until a later frame.
        if (receivers.empty())
            for (auto& c : object().components())
                if (auto* b = ComponentAs<Behaviour>(c.get())) receivers.emplace_back(b);
        bool handled = false;
        for (auto& r : receivers) {
            Behaviour* b = r.get();
            // An earlier handler may have destroyed this one or asked for it.
            if (!b || b->destroyRequested()) continue;
            try {
                handled |= b->CallHandler(e.function, e.argument);
            } catch (const std::exception& ex) {
                // A handler that threw did exist, so the report below would mislead. The remaining
                // receivers still get the event.
                handled = true;
                Log::Error("{}.{} (animation event) on '{}': {}", TypeName(typeid(*b)), e.function,
                           object().Path(), ex.what());
            }
        }
        if (!handled) ReportOnce("nothing handles the animation event \"" + e.function + "\"");
        // Tested after all receivers were asked, so a state change by one does not keep this event
        // from the others, only the events after it.
        return StillPlaying(*self, serial);
    };
    // The window leaves out its start, because an event at that time fired in the frame that ended
    // there. Just after entering, no such frame exists and the start counts.
    auto due = [&](double at) { return (at > from || (inclusive && at == from)) && at <= to; };
    if (!s.loop) {
        for (const auto& e : events)
            if (due(e.time) && !fire(e)) return false;
        return true;
    }
    // The loops touched by the step: with length 2, going from 3.5 to 4.5 covers loops 1 and 2, so
    // an event at 1.75 fires at 3.75 and then one at 0.25 fires at 4.25.
    double first = std::floor(from / length), last = std::floor(to / length);
    // Bounds the work after a huge step: from 0 to 300 s at length 0.5, last is 600 and first
    // becomes 344, and events of earlier loops are dropped.
    first = std::max(first, last - kMaxLoopsPerFrame);
    for (double k = first; k <= last; ++k)
        for (const auto& e : events) {
            double at = k * length + e.time;
            // Leaving the loop here relies on the events being in order of time.
            if (at > to) break;
            if (due(at) && !fire(e)) return false;
        }
    return true;
}

void Animator::ApplySprite() const {
    if (state_ < 0) return;
    const AnimatorState& s = bound_->states[static_cast<size_t>(state_)];
    // A state without sprites leaves the picture of the state before it.
    if (s.sprites.empty()) return;
    double at = s.loop ? std::fmod(time_, static_cast<double>(s.length))
                       : std::min(time_, static_cast<double>(s.length));
    // The latest key at or before `at`; before every key, the earliest.
    int best = -1, earliest = 0;
    // All keys are scanned, so they need no order; of two keys at the same time, the later in the
    // list wins.
    for (size_t i = 0; i < s.sprites.size(); ++i) {
        const auto& k = s.sprites[i];
        if (k.time < s.sprites[static_cast<size_t>(earliest)].time) earliest = static_cast<int>(i);
        if (k.time <= at && (best < 0 || k.time >= s.sprites[static_cast<size_t>(best)].time))
            best = static_cast<int>(i);
    }
    if (best < 0) best = earliest;
    // Saves the component lookup in most frames. A sprite set from elsewhere therefore stays until
    // the key changes.
    if (best == spriteKey_) return;
    spriteKey_ = best;
    const std::string& sprite = s.sprites[static_cast<size_t>(best)].sprite;
    if (auto* r = object().GetComponent<SpriteRenderer>())
        r->sprite = sprite;
    else if (auto* image = object().GetComponent<ui::Image>())
        image->SetSprite(sprite);
}

void Animator::Advance(float dt) {
    // Written so that a NaN step is refused too. While time stands still, conditions are not
    // tested either, and retest_ stays pending.
    if (!Bind() || state_ < 0 || !(dt > 0)) return;
    if (retest_) {
        retest_ = false;  // entering a state below sets it again
        TryTransitions(false, 0, 0);
    }
    // Read only now, as the transition above may have changed the state.
    const AnimatorState& s = bound_->states[static_cast<size_t>(state_)];
    int sp = bound_->SpeedParameter(state_);
    // The three speeds multiply: 2 on the animator, 0.5 on the state and 3 from the parameter give
    // 3.
    double rate = static_cast<double>(speed) * s.speed *
                  (sp >= 0 ? values_[static_cast<size_t>(sp)].f : 1.0f);
    if (!(rate > 0)) rate = 0;  // no playing backwards; not-a-number stands still
    const double from = time_;
    time_ += dt * rate;
    // After false the animator may be gone or in another state, so no member is touched, and
    // entering_ keeps the value a new Enter gave it.
    if (!FireEvents(from, time_)) return;
    entering_ = false;
    ApplySprite();
    // Comes last, so events up to the exit point fire before the state is left.
    TryTransitions(true, from / s.length, time_ / s.length);
}

}  // namespace dusk::engine
