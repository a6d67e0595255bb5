#pragma once
// One stat of a second-generation unit: its configured base, a flat addition and a factor.

namespace dusk::combat_v2::units {

struct Stat {
    float base = 0;
    float flat = 0;
    float percentage = 1;

    Stat() = default;
    explicit Stat(float value) : base(value) {}
    float Value() const { return (base + flat) * percentage; }
    operator float() const { return Value(); }  // NOLINT: reads as the stat's value
    // Replaces the addition and the factor; the base stays.
    void Update(float newFlat, float newPercentage) {
        flat = newFlat;
        percentage = newPercentage;
    }
};

}  // namespace dusk::combat_v2::units
