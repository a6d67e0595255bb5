#pragma once
// DifficultySetting<T>, DifficultySettings<T>: a value per stage difficulty, for the battle
// scene's environment effects.
#include <optional>
#include <vector>

#include "core/types/StageDifficulty.h"

namespace dusk::battle {

template <class T>
struct DifficultySetting {
    T Value{};
    StageDifficulty Difficulty{};
};

template <class T>
struct DifficultySettings {
    std::vector<DifficultySetting<T>> values;

    // The first entry's value for `diff`; none when the table has no entry for it.
    std::optional<T> Value(StageDifficulty diff) const {
        for (const auto& v : values)
            if (v.Difficulty == diff) return v.Value;
        return std::nullopt;
    }
};

}  // namespace dusk::battle
