#pragma once
// The levels of the older progression, where each minion type and the necromancer had one
// level. Levels now belong to inventory items; these only feed the conversion of old progress,
// which grants items from them and then calls Convert to clear them. A first run has every
// minion type and the necromancer at level 1, kept in memory until Convert saves.
#include <cstdint>
#include <memory>
#include <string>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/types/GeneratorType.h"
#include "economy/LevelSaveFile.h"
#include "platform/Values.h"

namespace dusk {

class LevelManager : public PersistantManager<LevelManager, LevelSaveFile> {
  public:
    using Table = platform::Dictionary<GeneratorType, int32_t>;
    static constexpr const char* StaticKey = "level.save";

    Table minionLevel;
    int32_t necromancerLevel = 0;

    // The instance's necromancer level; 0 without an instance.
    static int32_t Necromancer();
    // The level stored for `type`; 0 when the table has no entry or there is no instance.
    static int32_t Minion(GeneratorType type);
    // Clears the old levels and saves, so a later conversion finds none.
    static void Convert();

    std::string SAVE_FILE() const override { return StaticKey; }
    std::shared_ptr<LevelSaveFile> CreateSaveData() override;

  protected:
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    void LoadSaveData(std::shared_ptr<LevelSaveFile> save) override;
};
DUSK_SAVE_PROVIDER(LevelManager, LevelSaveFile)

}  // namespace dusk
