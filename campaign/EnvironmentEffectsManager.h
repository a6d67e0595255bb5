#pragma once
// The rain and thunder strength per stage difficulty, for the battle background. A
// configuration asset (assets/Managers/EnvironmentEffectsManager.json):
//   {"rain": [{"Difficulty": 0, "Value": {"CutOff": 0.2, "Speed": 0}}, ...],
//    "thunder": [{"Difficulty": 0, "Value": {"speed": 0, "fallOffSpeed": 0.5}}, ...],
//    "useDebug": false, "debugDifficulty": 0}
#include <string_view>

#include "abilities/framework/DifficultySettings.h"
#include "battle/EnvironmentSettings.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/types/StageDifficulty.h"

namespace dusk {

class EnvironmentEffectsManager : public ScriptableSingletonManager<EnvironmentEffectsManager> {
  public:
    battle::DifficultySettings<battle::RainSettings> rain;
    battle::DifficultySettings<battle::ThunderSetting> thunder;
    bool useDebug = false;
    StageDifficulty debugDifficulty = StageDifficulty::Normal;

    // The debug difficulty when asked for, else the campaign's (Normal without a campaign).
    StageDifficulty Difficulty() const;

    // The singleton's values for Difficulty(). A difficulty the tables lack, or no asset at
    // all, reads as no rain or thunder (speed 0) and is logged.
    static battle::RainSettings Rain();
    static battle::ThunderSetting Thunder();

    // Throws FormatError naming the fault; the manager is left as it was.
    void Bind(std::string_view json) override;
};

}  // namespace dusk
