#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk::engine {
namespace {

enum class Kind : uint8_t {
    Float,
    Vec2V,
    ColorV,
    Scale,
    Move,
    MoveLocal,
    Rotate,
    RotateBy,
    Field,
    Call,
    ShakeScale,
    ShakePos,
    Punch,
};

struct Tween {
    TweenId id = 0;
    Kind kind = Kind::Float;
    Ref<SceneObject> owner;
    // The owner's address when started: a scan for one object's tweens compares this first,
    // so it reads no other tween's handle.
    const SceneObject* target = nullptr;
    bool bound = false;
    Ref<Component> holder;  // a field tween's component; `field` lives in it
    float* field = nullptr;
    float duration = 0, delay = 0;
    double elapsed = 0;
    Ease ease = Ease::NotSet;
    bool unscaled = false, speedBased = false, started = false, done = false, reversed = false;
    bool perAxis = false;  // a scale shake with its own strength per axis (in `to`)
    LoopType loop = LoopType::None;
    int loopsLeft = 0;
    int vibrato = 6;
    float from[4]{}, to[4]{}, base[4]{};
    float strength = 0;
    RandomState rng;
    std::function<void(float)> onFloat;
    std::function<void(Vec2)> onVec2;
    std::function<void(Color)> onColor;
    std::function<void()> call;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
};

struct TweenState {
    std::vector<Tween> tweens;  // ordered by id
    size_t finished = 0;        // of those, how many are done and not yet pruned
    TweenId nextId = 1;
    bool stepping = false;
    bool installed = false;
};

TweenState& S() {
    static auto state = ProcessValue<TweenState>::ResetBy([](TweenState& s) {
        // Ids keep counting: an id from before a reset never names a later tween.
        s.tweens.clear();
        s.finished = 0;
    });
    return *state;
}

Tween* Find(TweenId id) {
    auto& v = S().tweens;
    auto it = std::lower_bound(v.begin(), v.end(), id,
                               [](const Tween& t, TweenId x) { return t.id < x; });
    return it != v.end() && it->id == id ? &*it : nullptr;
}

void EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Engine::AddSystem(FramePhase::Tweens, "tweens", [] { Tweens::Step(); });
}

void Finish(Tween& t) {
    if (t.done) return;
    t.done = true;
    ++S().finished;
}

void Prune() {
    auto& s = S();
    if (s.finished == 0) return;
    std::erase_if(s.tweens, [](const Tween& t) { return t.done; });
    s.finished = 0;
}

// Outside the step, finished tweens are dropped once they are half of those stored, so a start
// or a cancel does not move every later tween each time; the step drops them all at its end.
void PruneSome() {
    auto& s = S();
    if (!s.stepping && s.finished >= 16 && 2 * s.finished >= s.tweens.size()) Prune();
}

Tween& Add(Kind kind, SceneObject* owner, float time) {
    EnsureInstalled();
    auto& s = S();
    if (s.nextId == INT32_MAX) throw std::overflow_error("tween ids ran out");
    PruneSome();
    Tween t;
    t.id = s.nextId++;
    t.kind = kind;
    t.owner = owner;
    t.target = owner;
    t.bound = owner != nullptr;
    t.duration = std::max(0.0f, time);
    t.rng.Seed(static_cast<uint64_t>(t.id) * 0x9E3779B97F4A7C15ull);
    s.tweens.push_back(std::move(t));
    return s.tweens.back();
}

void Put(float (&dst)[4], Vec3 v) { dst[0] = v.x, dst[1] = v.y, dst[2] = v.z, dst[3] = 0; }
void Put(float (&dst)[4], Color c) { dst[0] = c.r, dst[1] = c.g, dst[2] = c.b, dst[3] = c.a; }
float L(const Tween& t, int i, float e) { return t.from[i] + (t.to[i] - t.from[i]) * e; }
Vec3 L3(const Tween& t, float e) { return {L(t, 0, e), L(t, 1, e), L(t, 2, e)}; }
Vec3 Base3(const Tween& t) { return {t.base[0], t.base[1], t.base[2]}; }

// Takes the start values once the delay is over.
void Begin(Tween& t) {
    SceneObject* o = t.owner.get();
    Transform* tr = o ? &o->transform() : nullptr;
    switch (t.kind) {
        case Kind::Scale:
            Put(t.from, tr->localScale());
            break;
        case Kind::Move:
            Put(t.from, tr->position());
            break;
        case Kind::MoveLocal:
            Put(t.from, tr->localPosition());
            break;
        case Kind::Rotate:
            t.from[0] = tr->localRotation();
            break;
        case Kind::RotateBy:
            t.from[0] = tr->localRotation();
            t.to[0] = t.from[0] + t.to[1];
            break;
        case Kind::Field:
            if (t.holder) t.from[0] = *t.field;
            break;
        case Kind::ShakeScale:
        case Kind::Punch:
            Put(t.base, tr->localScale());
            break;
        case Kind::ShakePos:
            Put(t.base, tr->localPosition());
            Put(t.from, tr->localPosition());
            break;
        default:
            break;
    }
    if (t.speedBased && t.duration > 0) {
        float dist = 0;
        if (t.kind == Kind::Move || t.kind == Kind::MoveLocal || t.kind == Kind::Scale)
            dist =
                (Vec3{t.to[0], t.to[1], t.to[2]} - Vec3{t.from[0], t.from[1], t.from[2]}).Length();
        else
            dist = std::fabs(t.to[0] - t.from[0]);
        t.duration = dist / t.duration;
    }
}

// A random offset in [-strength, strength] that dies down with the eased progress.
float Jitter(Tween& t, float p, float e, float strength) {
    if (p >= 1) return 0;
    float r = (static_cast<float>(t.rng.NextU32() >> 8) / 16777216.0f) * 2 - 1;
    return r * strength * (1 - e);
}
float Jitter(Tween& t, float p, float e) { return Jitter(t, p, e, t.strength); }

void Apply(Tween& t, float p) {
    float e = Evaluate(t.ease, t.reversed ? 1 - p : p);
    SceneObject* o = t.owner.get();
    Transform* tr = o ? &o->transform() : nullptr;
    switch (t.kind) {
        case Kind::Float:
            if (t.onFloat) t.onFloat(L(t, 0, e));
            break;
        case Kind::Vec2V:
            if (t.onVec2) t.onVec2({L(t, 0, e), L(t, 1, e)});
            break;
        case Kind::ColorV:
            if (t.onColor) t.onColor({L(t, 0, e), L(t, 1, e), L(t, 2, e), L(t, 3, e)});
            break;
        case Kind::Scale:
            tr->SetLocalScale(L3(t, e));
            break;
        case Kind::Move:
            tr->SetPosition(L3(t, e));
            break;
        case Kind::MoveLocal:
            tr->SetLocalPosition(L3(t, e));
            break;
        case Kind::Rotate:
        case Kind::RotateBy:
            tr->SetLocalRotation(L(t, 0, e));
            break;
        case Kind::Field:
            if (t.holder) *t.field = L(t, 0, e);
            break;
        case Kind::Call:
            break;
        case Kind::ShakeScale:
            if (t.perAxis) {
                const Vec3 b = Base3(t);
                const float jx = Jitter(t, p, e, t.to[0]), jy = Jitter(t, p, e, t.to[1]),
                            jz = Jitter(t, p, e, t.to[2]);
                tr->SetLocalScale({b.x * (1 + jx), b.y * (1 + jy), b.z * (1 + jz)});
            } else {
                tr->SetLocalScale(Base3(t) * (1 + Jitter(t, p, e)));
            }
            break;
        case Kind::ShakePos: {
            // `base` is the resting place and `from` the place last set. A move made by others
            // since then moves the resting place with it; untouched, the resting place stays
            // exact, so the object ends precisely where it was.
            const Vec3 placed{t.from[0], t.from[1], t.from[2]};
            if (tr->localPosition() != placed)
                Put(t.base, Base3(t) + (tr->localPosition() - placed));
            const float dx = Jitter(t, p, e, t.to[0]), dy = Jitter(t, p, e, t.to[1]);
            const float dz = t.to[2] != 0 ? Jitter(t, p, e, t.to[2]) : 0;
            tr->SetLocalPosition(Base3(t) + Vec3{dx, dy, dz});
            Put(t.from, tr->localPosition());
            break;
        }
        case Kind::Punch: {
            float w = p >= 1 ? 0 : std::sin(p * kPi * static_cast<float>(t.vibrato)) * (1 - p);
            tr->SetLocalScale(Base3(t) + Vec3{t.to[0], t.to[1], t.to[2]} * w);
            break;
        }
    }
}

bool TargetGone(const Tween& t) {
    if (t.bound && !t.owner) return true;
    if (t.kind == Kind::Field && !t.holder) return true;
    return false;
}

template <class F>
bool Guard(TweenId id, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Log::Error("tween {}: callback failed: {}", id, e.what());
        return false;
    }
}

}  // namespace

// --- handle -----------------------------------------------------------------------------------

bool TweenHandle::IsLive() const { return Tweens::IsLive(id_); }

#define DUSK_TWEEN_SET(stmt)    \
    if (Tween* t = Find(id_)) { \
        stmt;                   \
    }                           \
    return *this

TweenHandle& TweenHandle::SetDelay(float s) { DUSK_TWEEN_SET(t->delay = std::max(0.0f, s)); }
TweenHandle& TweenHandle::SetEase(Ease e) { DUSK_TWEEN_SET(t->ease = e); }
TweenHandle& TweenHandle::SetUnscaled(bool u) { DUSK_TWEEN_SET(t->unscaled = u); }
TweenHandle& TweenHandle::SetSpeedBased() { DUSK_TWEEN_SET(t->speedBased = true); }
TweenHandle& TweenHandle::SetLoops(LoopType type, int count) {
    DUSK_TWEEN_SET(t->loop = type; t->loopsLeft = count);
}
TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    DUSK_TWEEN_SET(t->onUpdate = std::move(fn));
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    DUSK_TWEEN_SET(t->onComplete = std::move(fn));
}
#undef DUSK_TWEEN_SET

// --- starting ---------------------------------------------------------------------------------

TweenHandle Tweens::Value(SceneObject* owner, float from, float to, float time,
                          std::function<void(float)> fn) {
    Tween& t = Add(Kind::Float, owner, time);
    t.from[0] = from;
    t.to[0] = to;
    t.onFloat = std::move(fn);
    return TweenHandle(t.id);
}

TweenHandle Tweens::Value(SceneObject* owner, Vec2 from, Vec2 to, float time,
                          std::function<void(Vec2)> fn) {
    Tween& t = Add(Kind::Vec2V, owner, time);
    Put(t.from, Vec3{from});
    Put(t.to, Vec3{to});
    t.onVec2 = std::move(fn);
    return TweenHandle(t.id);
}

TweenHandle Tweens::Value(SceneObject* owner, Color from, Color to, float time,
                          std::function<void(Color)> fn) {
    Tween& t = Add(Kind::ColorV, owner, time);
    Put(t.from, from);
    Put(t.to, to);
    t.onColor = std::move(fn);
    return TweenHandle(t.id);
}

namespace {
TweenHandle ToVec3(Kind kind, SceneObject& o, Vec3 to, float time) {
    Tween& t = Add(kind, &o, time);
    Put(t.to, to);
    return TweenHandle(t.id);
}
}  // namespace

TweenHandle Tweens::ScaleTo(SceneObject& o, Vec3 to, float time) {
    return ToVec3(Kind::Scale, o, to, time);
}
TweenHandle Tweens::MoveTo(SceneObject& o, Vec3 to, float time) {
    return ToVec3(Kind::Move, o, to, time);
}
TweenHandle Tweens::MoveLocalTo(SceneObject& o, Vec3 to, float time) {
    return ToVec3(Kind::MoveLocal, o, to, time);
}

TweenHandle Tweens::RotateTo(SceneObject& o, float degrees, float time) {
    Tween& t = Add(Kind::Rotate, &o, time);
    t.to[0] = degrees;
    return TweenHandle(t.id);
}

TweenHandle Tweens::RotateBy(SceneObject& o, float degrees, float time) {
    Tween& t = Add(Kind::RotateBy, &o, time);
    t.to[1] = degrees;
    return TweenHandle(t.id);
}

TweenHandle Tweens::FieldTo(Component& holder, float& field, float to, float time) {
    Tween& t = Add(Kind::Field, &holder.object(), time);
    t.holder = &holder;
    t.field = &field;
    t.to[0] = to;
    return TweenHandle(t.id);
}

TweenHandle Tweens::DelayedCall(SceneObject* owner, float delay, std::function<void()> fn) {
    Tween& t = Add(Kind::Call, owner, 0);
    t.delay = std::max(0.0f, delay);
    t.onComplete = std::move(fn);
    return TweenHandle(t.id);
}

TweenHandle Tweens::ShakeScale(SceneObject& o, float strength, float time) {
    Tween& t = Add(Kind::ShakeScale, &o, time);
    t.strength = strength;
    return TweenHandle(t.id);
}

TweenHandle Tweens::ShakeScale(SceneObject& o, Vec3 strength, float time) {
    Tween& t = Add(Kind::ShakeScale, &o, time);
    t.perAxis = true;
    Put(t.to, strength);
    return TweenHandle(t.id);
}

TweenHandle Tweens::ShakePosition(SceneObject& o, float strength, float time) {
    return ShakePosition(o, Vec3{strength, strength, 0}, time);
}

TweenHandle Tweens::ShakePosition(SceneObject& o, Vec3 strength, float time) {
    Tween& t = Add(Kind::ShakePos, &o, time);
    Put(t.to, strength);
    return TweenHandle(t.id);
}

TweenHandle Tweens::PunchScale(SceneObject& o, Vec3 punch, float time, int vibrato) {
    Tween& t = Add(Kind::Punch, &o, time);
    Put(t.to, punch);
    t.vibrato = std::max(1, vibrato);
    return TweenHandle(t.id);
}

// --- queries and cancelling -------------------------------------------------------------------

bool Tweens::IsLive(TweenId id) {
    Tween* t = Find(id);
    return t && !t->done && !TargetGone(*t);
}

bool Tweens::Cancel(TweenId id) {
    Tween* t = Find(id);
    if (!t || t->done) return false;
    Finish(*t);
    PruneSome();
    return true;
}

int Tweens::CancelAll(const SceneObject& o) {
    int n = 0;
    for (Tween& t : S().tweens)
        if (!t.done && t.target == &o && t.owner.get() == &o) Finish(t), ++n;
    PruneSome();
    return n;
}

bool Tweens::IsTweening(const SceneObject& o) {
    for (const Tween& t : S().tweens)
        if (!t.done && t.target == &o && t.owner.get() == &o && !TargetGone(t)) return true;
    return false;
}

void Tweens::CancelEverything() {
    for (Tween& t : S().tweens) Finish(t);
    if (!S().stepping) Prune();
}

size_t Tweens::liveCount() {
    size_t n = 0;
    for (const Tween& t : S().tweens)
        if (!t.done && !TargetGone(t)) ++n;
    return n;
}

size_t Tweens::storedCount() { return S().tweens.size(); }

// --- the step ---------------------------------------------------------------------------------

void Tweens::Step() {
    auto& s = S();
    s.stepping = true;
    const size_t n = s.tweens.size();  // tweens started during the step run from the next frame
    for (size_t i = 0; i < n; ++i) {
        Tween* t = &s.tweens[i];
        if (t->done) continue;
        if (TargetGone(*t)) {
            Finish(*t);
            continue;
        }
        t->elapsed += t->unscaled ? Time::unscaledDelta() : Time::delta();
        if (t->elapsed + 1e-7 < t->delay) continue;
        TweenId id = t->id;
        if (!t->started) {
            t->started = true;
            Begin(*t);
        }
        double run = t->elapsed - t->delay;
        float p = t->duration <= 0 || run + 1e-6 >= t->duration
                      ? 1.0f
                      : static_cast<float>(run / t->duration);
        bool ok = Guard(id, [&] { Apply(*t, p); });
        t = Find(id);
        if (!t || t->done) continue;
        if (ok && t->onUpdate) {
            auto fn = t->onUpdate;
            ok = Guard(id, [&] { fn(p); });
            t = Find(id);
            if (!t || t->done) continue;
        }
        if (!ok) {
            Finish(*t);
            continue;
        }
        if (p < 1) continue;
        if (t->loop != LoopType::None && t->loopsLeft != 0) {
            if (t->loopsLeft > 0) --t->loopsLeft;
            t->elapsed = t->delay;
            if (t->loop == LoopType::PingPong) t->reversed = !t->reversed;
            continue;
        }
        Finish(*t);
        if (t->onComplete) {
            auto fn = std::move(t->onComplete);
            Guard(id, fn);
        }
    }
    s.stepping = false;
    Prune();
}

}  // namespace dusk::engine
