#pragma once
// The research record under "research.save": the two current researches, the retired ones
// (kept for the refund) and the old per-minion ones. A new record has every field null; the
// records are the live ones, not copies.
#include <memory>
#include <optional>

#include "core/save/SaveFile.h"
#include "core/types/GeneratorType.h"
#include "economy/ResearchModifier.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk {

using ResearchTable = platform::Dictionary<GeneratorType, std::shared_ptr<ResearchModifier>>;

struct ResearchSaveFile : SaveFile {
    std::shared_ptr<ResearchModifier> EternalFocus;
    std::shared_ptr<ResearchModifier> SummoningStone;
    std::shared_ptr<ResearchModifier> HandOfDidozo;
    std::shared_ptr<ResearchModifier> SixthBookOfDidozo;
    std::shared_ptr<ResearchModifier> LifeIsCheap;
    std::shared_ptr<ResearchModifier> TheDeadKnowNoRest;
    std::shared_ptr<ResearchModifier> ImbuedDeath;
    std::shared_ptr<ResearchModifier> Reliquary;
    std::shared_ptr<ResearchModifier> CursedUndeath;
    std::shared_ptr<ResearchModifier> BloodRage;
    std::optional<ResearchTable> WalkSpeed;
    std::optional<ResearchTable> SummonTime;
};
DUSK_RECORD(ResearchSaveFile, "Quillmoss.Viri.ResearchSaveFile", (SaveFile),
            (EternalFocus, SummoningStone, HandOfDidozo, SixthBookOfDidozo, LifeIsCheap,
             TheDeadKnowNoRest, ImbuedDeath, Reliquary, CursedUndeath, BloodRage, WalkSpeed,
             SummonTime))

}  // namespace dusk
