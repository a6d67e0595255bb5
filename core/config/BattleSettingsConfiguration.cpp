#include "core/config/BattleSettingsConfiguration.h"

#include "core/config/IBattleSettingsSource.h"
#include "engine/Resources.h"

namespace dusk {

const BattleSettings& BattleSettingsConfiguration::InUse() {
    // Asking the source loads the battle's manager on first use.
    if (IBattleSettingsSource* source = IBattleSettingsSource::Registered())
        if (const BattleSettingsConfiguration* settings = source->Settings())
            return settings->Value();
    return engine::Resources::Load<BattleSettingsConfiguration>(kDefaultAsset).Value();
}

}  // namespace dusk
