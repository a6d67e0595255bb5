#include "campaign/kingdoms/StageDefinition.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include <fmt/format.h>

#include "campaign/JoinedLists.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace dusk {

namespace {
// What a remote stage may ask for (the authored ones stay far below).
constexpr int32_t kMaxWaves = 100;
constexpr int64_t kMaxLevel = 100'000;
constexpr int64_t kMaxAmount = 1'000;
}  // namespace

std::string SpawnRangeError(const EnemySpawnDetailDefinition& e, int32_t waveCount) {
    // Checked at the first and last wave in 64 bits, so no wave overflows.
    for (const int64_t w : {int64_t{0}, int64_t{waveCount} - 1}) {
        const int64_t level = int64_t{e.baseLevel} + int64_t{e.levelGrowth} * w;
        const int64_t amount = int64_t{e.baseAmount} + int64_t{e.amountGrowth} * w;
        if (level < 1 || level > kMaxLevel)
            return fmt::format("enemy level {} (1 to {})", level, kMaxLevel);
        if (amount < 0 || amount > kMaxAmount)
            return fmt::format("{} enemies in a group (0 to {})", amount, kMaxAmount);
    }
    for (const int32_t wave : e.waves)
        if (wave < 1 || wave > waveCount)
            return fmt::format("an enemy in wave {} (1 to {})", wave, waveCount);
    return {};
}

// Beyond an empty list: wave counts, enemy levels and group sizes must stay in the ranges a
// stage can be built with.
std::string ValidationError(const std::vector<StageDefinition>& stages) {
    if (stages.empty()) return "an empty stage list";
    for (const StageDefinition& s : stages) {
        // Each wave is built at the start of the stage: a huge count would hang it.
        if (s.waveCount < 1 || s.waveCount > kMaxWaves)
            return fmt::format("stage {} has {} waves (1 to {})", s.index, s.waveCount, kMaxWaves);
        for (const EnemySpawnDetailDefinition& e : s.enemies)
            if (std::string why = SpawnRangeError(e, s.waveCount); !why.empty())
                return fmt::format("stage {} reaches {}", s.index, why);
    }
    return {};
}

std::vector<StageDefinition> KingdomDefinition::Stages() const {
    return JoinedLists(stageConfigs, [](const StageDefinition& d) { return d.index; });
}

size_t KingdomDefinition::StageCount() const { return JoinedCount(stageConfigs); }

namespace {
// A remote value names assets: only plain names below the assets folder are looked up, so no
// value can make the game read a file elsewhere.
bool IsAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/';
    });
}
}  // namespace

KingdomDefinition KingdomDefinitionReference::Definition() const {
    KingdomDefinition definition;
    for (const std::string& name : Value().stageConfigs) {
        if (!IsAssetName(name)) {
            engine::Log::Warning("{}: \"{}\" is not an asset name; it is left out", Name(), name);
            continue;
        }
        if (const StagesReference* half = engine::Resources::TryLoad<StagesReference>(name))
            definition.stageConfigs.push_back(half);
        else
            engine::Log::Warning("{}: no stage asset \"{}\"; the kingdom goes without it", Name(),
                                 name);
    }
    return definition;
}

}  // namespace dusk
