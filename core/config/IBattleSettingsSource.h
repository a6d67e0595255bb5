#pragma once
// Where the battle tuning in use comes from. The battle, which names its own settings asset,
// registers the one source when the program starts; code below the battle reads the tuning
// through BattleSettingsConfiguration::InUse().

namespace dusk {

class BattleSettingsConfiguration;

class IBattleSettingsSource {
  public:
    virtual ~IBattleSettingsSource() = default;
    // The settings asset the battle names; null without a battle or when it names none.
    virtual const BattleSettingsConfiguration* Settings() = 0;

    // The registered source; null when none is.
    static IBattleSettingsSource* Registered();
    static void Register(IBattleSettingsSource* source);
};

}  // namespace dusk
