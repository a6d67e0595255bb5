#pragma once
// The summon altars' owner: the race of the race altar and its daily rotation, the daily free
// summon, and the summons themselves: whether one is offered and fits, its payment, and the
// cards drawn one by one into the minion reward bag. Saves "gacha.save".
//
// Payment comes first and the cards only after a removal that succeeded; the cards are drawn
// by a routine of the manager, so closing the screen does not cut a summon short.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/time/DateTimeManager.h"
#include "core/types/CurrencyType.h"
#include "engine/Ref.h"
#include "inventory/summon/GachaSaveFile.h"
#include "inventory/summon/GachaSettings.h"

namespace dusk {

// The normal altar draws from every minion for normal coffins, the race altar from one race
// for faction coffins.
enum class SummonAltar : int32_t { Normal = 0, Race = 1 };
enum class SummonSize : int32_t { Single = 0, Bulk = 1 };

class GachaManager : public PersistantManager<GachaManager, GachaSaveFile> {
  public:
    static constexpr const char* StaticKey = "gacha.save";
    static constexpr const char* DATE_FORMAT = "yyyyMMdd";
    static constexpr std::array<RaceType, 4> RaceTypeRotation{
        RaceType::Skeletal, RaceType::Ethereal, RaceType::Zombie, RaceType::Vampiric};

    // Unset when created: the authored asset "Config/GachaSettingsReference".
    engine::Ref<GachaSettingsReference> gachaSettings;
    RaceType currentRaceType = RaceType::All;
    int32_t raceTypeDate = 0;
    int32_t freeSummonDate = 0;
    int32_t currentDateCache = 0;
    DateTime currentDateTimeCache{};  // the epoch marks the cache empty

    std::string SAVE_FILE() const override { return StaticKey; }

    // --- the instance's state (std::logic_error without one) ---
    static const GachaSettings& Settings();
    // Today's day number on the eastern clock, yyyyMMdd as an integer.
    static int32_t CurrentDate();
    static bool FreeSummon();
    static void FreeSummonClaimed();
    static RaceType CurrentRaceType();
    static void CurrentRaceType(RaceType value);
    // The race after the current one; the first for one outside the rotation.
    static RaceType NextRaceType();
    static bool CanUpdateRaceType();
    static void RaceTypeUpdated();
    // The summon screen's daily step, checked each frame it runs: once the manager and the
    // clock are ready, the first frame of a new day moves the race altar one step on (missed
    // days are not caught up). True when it moved.
    static bool UpdateRaceRotation();
    // The day number of an eastern-clock time.
    static int32_t DayNumber(DateTime est);

    // --- summons ---
    static const SummonCost& Cost(SummonSize size);
    static CurrencyType Coffins(SummonAltar altar);
    // Free, or enough coffins of the altar's kind (exactly the cost is enough).
    static bool Offered(SummonAltar altar, SummonSize size);
    // Room for `cards` more in the cards bag, counting the reward bag's waiting slots: each
    // card is counted as needing a slot of its own.
    static bool HasRoom(int cards);
    static bool HasRoom(int cards, int bagSize, int bagCount, int waiting) {
        return bagSize >= cards + bagCount + waiting;
    }
    // Pays and starts drawing the cards; `tick` runs after each card. False, with nothing
    // taken, when the summon is not offered, does not fit, one is still drawing, or the
    // coffins could not be removed.
    static bool Summon(SummonAltar altar, SummonSize size, std::function<void()> tick = {});
    // A summon's cards are still being drawn.
    static bool Summoning();

    void OnCreate() override;

  protected:
    std::shared_ptr<GachaSaveFile> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<GachaSaveFile> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    // The eastern clock and whether it is ready; tests move it.
    virtual DateTime EstNow() const;
    virtual bool TimeReady() const;

  private:
    static GachaManager& Require();
    engine::Routine<> Deliver(int cards, std::function<void()> tick);
    bool summoning_ = false;
};
DUSK_SAVE_PROVIDER(GachaManager, GachaSaveFile)

}  // namespace dusk
