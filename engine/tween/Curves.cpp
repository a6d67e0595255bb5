#include "engine/tween/Curves.h"

#include <algorithm>
#include <limits>

namespace dusk::engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
    return AnimationCurve({{t0, v, 0, 0}, {t1, v, 0, 0}});
}

void AnimationCurve::AddKey(Keyframe k) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), k.time,
                               [](float t, const Keyframe& x) { return t < x.time; });
    keys_.insert(it, k);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Infinite tangents step (a constant segment).
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

Vec3 PointOnPath(const std::vector<Vec3>& pts, float t) {
    if (pts.empty()) return {};
    if (pts.size() == 1) return pts[0];
    t = Clamp01(t);
    size_t segments = pts.size() - 1;
    float f = t * static_cast<float>(segments);
    size_t i = std::min(static_cast<size_t>(f), segments - 1);
    float local = f - static_cast<float>(i);
    Vec3 p0 = i == 0 ? pts[0] : pts[i - 1];
    Vec3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
    return CatmullRom(p0, pts[i], pts[i + 1], p3, local);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target, original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((original - current > 0) == (out > original)) {
        out = original;
        velocity = dt > 0 ? (out - original) / dt : 0;
    }
    return out;
}

namespace {
template <class V>
V SmoothDampV(V current, V target, V& velocity, float smoothTime, float maxSpeed, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    float omega = 2 / smoothTime, x = omega * dt;
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target, original = target;
    float maxChange = maxSpeed * smoothTime, len = change.Length();
    if (len > maxChange && len > 0) change = change * (maxChange / len);
    target = current - change;
    V temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    V out = target + (change + temp) * exp;
    V toOrig = original - current, past = out - original;
    if (toOrig.x * past.x + toOrig.y * past.y + toOrig.z * past.z > 0) {
        out = original;
        velocity = V{};
    }
    return out;
}
}  // namespace

Vec3 SmoothDamp(Vec3 c, Vec3 t, Vec3& v, float st, float ms, float dt) {
    return SmoothDampV(c, t, v, st, ms, dt);
}

Vec2 SmoothDamp(Vec2 c, Vec2 t, Vec2& v, float st, float ms, float dt) {
    Vec3 v3{v.x, v.y, 0};
    Vec3 r = SmoothDampV(Vec3{c.x, c.y, 0}, Vec3{t.x, t.y, 0}, v3, st, ms, dt);
    v = {v3.x, v3.y};
    return r.xy();
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float len = d.Length();
    if (len <= maxDelta || len == 0) return target;
    return current + d / len * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    return MoveTowards(Vec3{current.x, current.y, 0}, Vec3{target.x, target.y, 0}, maxDelta).xy();
}

}  // namespace dusk::engine
