/*
 * Plain value types in two parallel namespaces, one set per event. In each, Config and the records
 * nested in it describe what an event offers, while SaveData holds what one player has earned,
 * bought and collected. Every struct is followed by a DUSK_RECORD line that gives its stored class
 * name and repeats its field names, so a field added to a struct has to be added to that list too.
 * The defaulted comparisons go member by member through nested records, optionals and vectors.
 */
#pragma once
// The seasonal events' records: the remote configuration of each event ("Halloween",
// "Christmas") and its save record. The two events have twin records of their own, since the
// stored class names and the configuration's member names differ.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"
#include "platform/Record.h"
#include "platform/Values.h"

namespace dusk::halloween {

// A necromancer skin a milestone gives.
struct EquipmentReward {
    int32_t Id = 0;
    EquipmentType Type = EquipmentType::Head;
    bool operator==(const EquipmentReward&) const = default;
};
// The quoted text is the stored class name and is independent of the C++ name. Both events can
// therefore call their struct EquipmentReward and still be told apart in stored data.
DUSK_RECORD(EquipmentReward, "Quillmoss.Halloween.EquipmentReward", (), (Id, Type))

struct MilestoneConfig {
    int32_t PumpkinsRequired = 0;
    int32_t HeartsReward = 0;
    bool ChestReward = false;
    // Empty when the milestone gives no equipment. The tile shows a hearts amount only if this is
    // empty and ChestReward is false: with HeartsReward 50 it reads "+50", with either of the
    // others set its reward text is blank.
    std::optional<EquipmentReward> ItemReward;
    bool operator==(const MilestoneConfig&) const = default;
};
DUSK_RECORD(MilestoneConfig, "Quillmoss.Halloween.MilestoneConfig", (),
            (PumpkinsRequired, HeartsReward, ChestReward, ItemReward))

// Shown in the event's information dialog only; nothing is granted by them.
struct PerTrigger {
    int32_t DailyGift = 0;
    int32_t DailyQuest = 0;
    int32_t WeeklyQuest = 0;
    bool operator==(const PerTrigger&) const = default;
};
DUSK_RECORD(PerTrigger, "Quillmoss.Halloween.PumpkinsPerTrigger", (),
            (DailyGift, DailyQuest, WeeklyQuest))

struct Config {
    // Both dates stay as text in this record; nothing here parses them or checks their order.
    std::string StartDate;
    std::string EndDate;
    int32_t maxBuysSmall = 0;
    int32_t maxBuysBig = 0;
    int32_t maxBuysHuge = 0;
    std::vector<MilestoneConfig> Milestones;
    PerTrigger PumpkinsPerTrigger;
    bool operator==(const Config&) const = default;
};
DUSK_RECORD(Config, "Quillmoss.Halloween.Config", (),
            (StartDate, EndDate, maxBuysSmall, maxBuysBig, maxBuysHuge, Milestones,
             PumpkinsPerTrigger))

struct Milestone {
    bool Collected = false;
    bool operator==(const Milestone&) const = default;
};
DUSK_RECORD(Milestone, "Quillmoss.Halloween.Milestone", (), (Collected))
DUSK_PROPERTIES(Milestone, Collected)

struct SaveData : SaveFile {
    bool DidozoSkinUnlocked = false;
    std::vector<Milestone> Milestones;
    // A double although PumpkinsRequired is a whole number, so the balance can hold fractions; the
    // screens show it rounded.
    double Pumpkins = 0;
    // The counters run big, huge, small, while Config lists its caps small, big, huge. Pair them
    // by name, not by position.
    int32_t TimesBoughtBig = 0;
    int32_t TimesBoughtHuge = 0;
    int32_t TimesBoughtSmall = 0;
    bool VladSkinUnlocked = false;
    // The defaulted comparison also covers the SaveFile base, so two saves are equal only if their
    // base parts are equal as well.
    bool operator==(const SaveData&) const = default;
};
DUSK_RECORD(SaveData, "Quillmoss.Halloween.HalloweenEventController+SaveData", (SaveFile),
            (DidozoSkinUnlocked, Milestones, Pumpkins, TimesBoughtBig, TimesBoughtHuge,
             TimesBoughtSmall, VladSkinUnlocked))
DUSK_PROPERTIES(SaveData, DidozoSkinUnlocked, Milestones, Pumpkins, TimesBoughtBig, TimesBoughtHuge,
                TimesBoughtSmall, VladSkinUnlocked)

}  // namespace dusk::halloween

namespace dusk::christmas {

// A separate type from the Halloween struct of the same name, despite the equal fields. Neither
// converts to the other, so a change meant for both events has to be made in both namespaces.
struct EquipmentReward {
    int32_t Id = 0;
    EquipmentType Type = EquipmentType::Head;
    bool operator==(const EquipmentReward&) const = default;
};
DUSK_RECORD(EquipmentReward, "Quillmoss.Christmas.EquipmentReward", (), (Id, Type))

struct MilestoneConfig {
    int32_t CookiesRequired = 0;
    int32_t HeartsReward = 0;
    // Takes precedence over HeartsReward in the tile's text: souls above 0 are shown, otherwise
    // the hearts.
    double SoulsReward = 0;
    bool ChestReward = false;
    std::optional<EquipmentReward> ItemReward;
    bool operator==(const MilestoneConfig&) const = default;
};
DUSK_RECORD(MilestoneConfig, "Quillmoss.Christmas.MilestoneConfig", (),
            (CookiesRequired, HeartsReward, SoulsReward, ChestReward, ItemReward))

struct PerTrigger {
    int32_t DailyGift = 0;
    int32_t DailyQuest = 0;
    int32_t WeeklyQuest = 0;
    bool operator==(const PerTrigger&) const = default;
};
DUSK_RECORD(PerTrigger, "Quillmoss.Christmas.CookiesPerTrigger", (),
            (DailyGift, DailyQuest, WeeklyQuest))

// One day of the check-in calendar before the event starts.
struct CheckInConfig {
    CurrencyType Reward = CurrencyType::Blood;
    double Amount = 0;
    bool operator==(const CheckInConfig&) const = default;
};
DUSK_RECORD(CheckInConfig, "Quillmoss.Christmas.CheckInConfig", (), (Reward, Amount))

struct Config {
    std::string StartDate;
    std::string EndDate;
    int32_t maxBuysSmall = 0;
    int32_t maxBuysBig = 0;
    int32_t maxBuysHuge = 0;
    std::vector<MilestoneConfig> Milestones;
    PerTrigger CookiesPerTrigger;
    // One entry per calendar day, so the length of this list sets how many days have a reward; the
    // default is an empty calendar.
    std::vector<CheckInConfig> CheckIn;
    bool operator==(const Config&) const = default;
};
DUSK_RECORD(Config, "Quillmoss.Christmas.Config", (),
            (StartDate, EndDate, maxBuysSmall, maxBuysBig, maxBuysHuge, Milestones,
             CookiesPerTrigger, CheckIn))

struct Milestone {
    bool Collected = false;
    bool operator==(const Milestone&) const = default;
};
DUSK_RECORD(Milestone, "Quillmoss.Christmas.Milestone", (), (Collected))
DUSK_PROPERTIES(Milestone, Collected)

struct SaveData : SaveFile {
    bool DidozoSkinUnlocked = false;
    std::vector<Milestone> Milestones;
    double Cookies = 0;
    int32_t TimesBoughtBig = 0;
    int32_t TimesBoughtHuge = 0;
    int32_t TimesBoughtSmall = 0;
    bool VladSkinUnlocked = false;
    // The day of the last check-in as yyyyMMdd; 0 before the first.
    int32_t CheckInDate = 0;
    bool operator==(const SaveData&) const = default;
};
DUSK_RECORD(SaveData, "Quillmoss.Christmas.ChristmasEventController+SaveData", (SaveFile),
            (DidozoSkinUnlocked, Milestones, Cookies, TimesBoughtBig, TimesBoughtHuge,
             TimesBoughtSmall, VladSkinUnlocked, CheckInDate))
DUSK_PROPERTIES(SaveData, DidozoSkinUnlocked, Milestones, Cookies, TimesBoughtBig, TimesBoughtHuge,
                TimesBoughtSmall, VladSkinUnlocked, CheckInDate)

}  // namespace dusk::christmas
