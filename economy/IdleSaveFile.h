#pragma once
// The idle manager's record under "idle.save". Field names, order and types are the stored
// format; many fields belong to the old idle form and are written at their zero values.
// Markers (see SaveFieldMarkers.h) are noted per field.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/save/SaveFile.h"
#include "economy/BoostsInventory.h"
#include "economy/Currency.h"
#include "economy/Generators.h"
#include "economy/IncomeModifier.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

struct IdleSaveFile : SaveFile {
    std::shared_ptr<Currency> AscensionCurrency;      // AllowDefault, Required
    std::shared_ptr<Currency> AscensionCurrencyBank;  // Required, AllowDefault
    double AverageNetherIncome = 0;
    bool AverageNetherIncomeReset = false;
    std::shared_ptr<dusk::BoostsInventory> BoostsInventory;
    std::optional<std::vector<GeneratorRef>> Generators;  // Required
    std::optional<std::vector<std::shared_ptr<IncomeModifier>>>
        IncomeModifiers;                          // Required, AllowDefault
    double OfflineDuration = 0;                   // Required, AllowDefault
    double OfflineIncome = 0;                     // Required, AllowDefault
    double OfflineSouls = 0;                      // AllowDefault, Required
    std::shared_ptr<Currency> PremiumCurrency;    // Required
    int32_t PrestigeLevel = 0;                    // Required, AllowDefault
    platform::DateTime QuitTime;                  // Required
    std::shared_ptr<Currency> SoftCurrency;       // Required
    std::shared_ptr<Currency> ReliquaryCurrency;  // Required
    int32_t ReliquaryLevel = 0;                   // Required
    double MinionSpeedDuration = 0;
    double AutoCollectDuration = 0;
    double DropRateDuration = 0;
};
DUSK_RECORD(IdleSaveFile, "Quillmoss.Viri.IdleSaveFile", (SaveFile),
            (AscensionCurrency, AscensionCurrencyBank, AverageNetherIncome,
             AverageNetherIncomeReset, BoostsInventory, Generators, IncomeModifiers,
             OfflineDuration, OfflineIncome, OfflineSouls, PremiumCurrency, PrestigeLevel, QuitTime,
             SoftCurrency, ReliquaryCurrency, ReliquaryLevel, MinionSpeedDuration,
             AutoCollectDuration, DropRateDuration))

}  // namespace dusk
