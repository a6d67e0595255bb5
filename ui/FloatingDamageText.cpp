/*
 * Animates one combat number from its appearance to its removal. Initialize must come before the
 * first enabling, because OnEnable reads the type and the critical flag to choose position and
 * scale. OnStart then launches the scale routine, while OnTick moves the number and counts its
 * lifetime separately. Both use the same four durations, so the shrinking and the removal fall
 * together.
 */
#include "ui/FloatingDamageText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Reset.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/Fonts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace dusk {

namespace {
// A generator of the numbers' own: where a number pops up must not move the battle's draws.
float Unit01() {
    // Dividing by the top of the 32-bit range gives 0 to 1, both ends included.
    static engine::ProcessValue<engine::RandomState> state{uint64_t{0x6e756d}};
    return static_cast<float>(state->NextU32()) / 4294967295.0f;
}
}  // namespace

// Without a label it returns before storing the type and flag, so those keep their earlier values.
void FloatingDamageText::Initialize(const std::string& text, Type type, bool critical) {
    engine::ui::Label* label = Text.get();
    if (!label) return;
    label->text = text;
    if (auto* canvas = object().GetComponentInParent<engine::ui::Canvas>(true))
        canvas->sortingOrder = critical ? kSortingOrder + 1 : kSortingOrder;
    label->fontStyle = critical ? engine::kFontBold : engine::kFontNormal;
    switch (type) {
        case Type::Damage:
            label->color = critical ? CriticalColor : DamageColor;
            break;
        case Type::Bleed:
            label->color = BleedColor;
            break;
        case Type::Burn:
            label->color = BurnColor;
            break;
        case Type::Heal:
            label->color = HealColor;
            break;
        default:
            label->color = engine::Color::White();
    }
    Critical = critical;
    TextType = type;
}

engine::Vec3 FloatingDamageText::Offset(Type type) const {
    switch (type) {
        case Type::Damage:
            return DamagePosition;
        case Type::Bleed:
        case Type::Burn:
            return StatusEffectPosition;
        case Type::Heal:
            return HealPosition;
    }
    return {0, 0, 0};
}

void FloatingDamageText::OnEnable() {
    // Places the number only once; enabling it again must not add another random offset or take
    // the animated scale as the base.
    if (placed_) return;
    placed_ = true;
    engine::Transform& t = object().transform();
    t.SetLocalPosition(Offset(TextType));
    _scale = t.localScale();
    if (Critical) _scale = _scale * ScaleCriticalDamage;
    // Hidden at zero scale until the routine grows it; the base scale was saved in _scale just
    // before.
    t.SetLocalScale({0, 0, 0});
    // Uniform in the disc, not bunched at its centre.
    const float angle = 2 * std::numbers::pi_v<float> * Unit01();
    // The square root evens out the area: a draw of 0.25 gives half the radius, 5 of 10, and that
    // inner disc holds a quarter of the area.
    const float radius = RandomRadius * std::sqrt(Unit01());
    t.SetLocalPosition(t.localPosition() +
                       engine::Vec3{std::cos(angle) * radius, std::sin(angle) * radius, 0});
}

void FloatingDamageText::OnStart() { StartRoutine(ScaleRoutine()); }

// Each wait matches the tween before it, so the next scale change starts when the last is due to
// end. With the defaults that makes 0.1 s each for growing, punching, holding and shrinking.
engine::Routine<> FloatingDamageText::ScaleRoutine() {
    engine::Tweens::ScaleTo(object(), _scale * Scale, ScaleUpDuration)
        .SetEase(engine::Ease::Linear);
    co_await engine::Seconds(ScaleUpDuration);
    engine::Tweens::PunchScale(object(), _scale * ScalePunch, ScalePunchDuration);
    co_await engine::Seconds(ScalePunchDuration);
    co_await engine::Seconds(ScaleHoldDuration);
    engine::Tweens::ScaleTo(object(), {0, 0, 0}, ScaleDownDuration).SetEase(engine::Ease::Linear);
    co_await engine::Seconds(ScaleDownDuration);
}

void FloatingDamageText::OnTick() {
    const float dt = engine::Time::delta();
    const float total = TotalDuration();
    // A zero total counts as finished, which avoids dividing by zero.
    const float p = total > 0 ? _duration / total : 1;
    engine::Transform& t = transform();
    engine::Vec2 side = t.right();
    if (t.localPosition().x < 0) side = side * -1.0f;  // numbers left of the unit drift left
    // The vertical factor falls from 1 at the start through 0 at half time to -1 at the end, which
    // makes the arc.
    const engine::Vec2 direction = side * DistanceX + t.up() * (DistanceY * (1 - 2 * p));
    const engine::Vec3 from = t.position();
    const engine::Vec3 goal = from + engine::Vec3{direction.x, direction.y, 0} * (Distance * dt);
    const engine::Vec3 delta = goal - from;
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    const float step = Speed * dt;
    // Moves at most Speed * dt towards the goal; a nearer goal is taken directly, which also keeps
    // a zero length out of the division.
    t.SetPosition(length <= step || length == 0 ? goal : from + delta * (step / length));
    _duration += dt;
    if (_duration > total) {
        // The parent goes too when there is one, so a number needs a holder of its own.
        engine::SceneObject* holder = object().parent();
        engine::Engine::Destroy(holder ? *holder : object());
    }
}

}  // namespace dusk
