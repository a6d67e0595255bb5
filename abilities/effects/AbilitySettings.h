#pragma once
// Bleed and burn tuning, fixed for the whole run.
#include <cstdint>

namespace dusk::battle {

// Bleed and burn tuning, fixed for the whole run.
struct AbilitySettings {
    static constexpr float bleedDamage = 0.01f;
    static constexpr float bleedDamageCap = 5.0f;
    static constexpr int32_t bleedMaxStacks = 10;
    static constexpr float bleedDuration = 10.0f;
    static constexpr float burnDamage = 0.2f;
    static constexpr float burnDuration = 10.0f;
    static constexpr float burnTickRate = 3.0f;
    static constexpr int32_t burnMaxStacks = 20;
};

}  // namespace dusk::battle
