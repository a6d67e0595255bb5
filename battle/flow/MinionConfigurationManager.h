#pragma once
// The minion configs in use: one remote config asset per minion kind, listed on this manager.
#include <string>
#include <string_view>
#include <vector>

#include "battle/flow/MinionConfigReference.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/units/IUnitConfigProvider.h"
#include "core/units/MinionConfig.h"

namespace dusk {

// The manager's JSON: a folder path (kept, nothing reads it) and the names of its config assets.
struct MinionConfigurationNames {
    std::string path = "Asset/_Quillmoss/_Shared/Data/Remote/Minions";
    std::vector<std::string> minions;
};
DUSK_RECORD(MinionConfigurationNames, "MinionConfigurationNames", (), (path, minions))

class MinionConfigurationManager : public ScriptableSingletonManager<MinionConfigurationManager>,
                                   public IUnitConfigProvider<GeneratorType, MinionConfig> {
  public:
    std::string path = "Asset/_Quillmoss/_Shared/Data/Remote/Minions";  // from the JSON; not read
    std::vector<const MinionConfigReference*> minions;

    void Bind(std::string_view json) override;

    // Each reference's value, in list order.
    std::vector<MinionConfig> Configs() const;
    // The first config of that kind, or null.
    const MinionConfig* UnitConfig(GeneratorType type) const override;
};

}  // namespace dusk
