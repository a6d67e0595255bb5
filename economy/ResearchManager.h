#pragma once
// Research: upgrades bought tier by tier with Blood. The tiers are kept in "research.save"; the
// tier counts, values and prices come from the remote value "Research Values". Two researches
// are on sale (SummoningStone, HandOfDidozo); the retired ones are still loaded from older
// saves, counted in Total and paid back by the refund, which the research page offers whenever
// any tier holds a cost.
//
// A load builds the whole new state first and puts it in place at once on the main thread, so
// the refund never sees half a load; a load that fails is logged and the state stays.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "economy/ResearchModifier.h"
#include "economy/ResearchSaveFile.h"
#include "platform/Object.h"

namespace dusk {

struct EventSender;

class ResearchManager : public ScriptableSingletonManager<ResearchManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "research.save";
    static constexpr const char* kRemoteKey = "Research Values";
    using Record = std::shared_ptr<ResearchModifier>;

    // Every record a load sets. Before any load both tables exist and are empty.
    struct State {
        Record EternalFocus, SummoningStone, HandOfDidozo, SixthBookOfDidozo, LifeIsCheap,
            TheDeadKnowNoRest, ImbuedDeath, Reliquary, CursedUndeath, BloodRage;
        std::optional<ResearchTable> WalkSpeed = ResearchTable{};
        std::optional<ResearchTable> SummonTime = ResearchTable{};
    };

    // The state in place; records are replaced by each load, so fetch them anew.
    static const State& Current();
    static ResearchModifier* SummoningStone();
    static ResearchModifier* HandOfDidozo();
    static void SetSummoningStone(Record r);
    static void SetHandOfDidozo(Record r);
    // Tiers bought over every record (absent ones count 0).
    static int Total();
    // Every tier back to 0, unsaved.
    static void Clear();

    std::shared_ptr<ResearchSaveFile> CreateSaveData() const;
    platform::Object Data() const { return platform::Object(CreateSaveData()); }
    std::string Key() const override { return StaticKey; }
    void Save() const;
    // RESEARCH_PURCHASED's handler.
    void OnSaveEvent(const EventSender& sender, ResearchModifier& m);
    // The save store's load handler. A record of another class is logged and changes nothing.
    void OnLoad();
    // Builds the state from `save` (null: none stored) and the remote values, then puts it in
    // place; on an error the state stays and the error is logged.
    void LoadSaveData(std::shared_ptr<ResearchSaveFile> save);
    // Rebuilds the records of `state` from the remote values (see the source for the rules).
    static void LoadConfig(State& state, const nlohmann::json& config);
    static Record LoadModifier(const nlohmann::json& config, const Record& modifier,
                               const std::string& configKey);
    // The Blood spent on every refunded record (CursedUndeath is never refunded).
    static double RefundCost();
    // With Blood spent, asks the one-button question; the answer, whatever it is, clears every
    // tier, pays the Blood back and saves.
    void RefundOldResearch();

    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;
};
DUSK_SAVE_PROVIDER(ResearchManager, ResearchSaveFile)

}  // namespace dusk
