/*
 * Holds the parts of the seasonal events that don't depend on the event's type: dates, countdown
 * texts, configuration checks, skins and payments. SeasonalEventController calls them while it
 * loads a configuration, reads its dates, unlocks skins and delays a currency grant. They keep no
 * state of their own; their effects land in the wardrobe, the idle economy and the character.
 */
#include "liveops/SeasonalEventController.h"

#include <chrono>
#include <ctime>
#include <vector>

#include <fmt/chrono.h>

#include "core/config/RangeCheck.h"
#include "economy/IdleManager.h"
#include "inventory/CharacterController.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"
#include "platform/detail/JsonCodec.h"

namespace dusk {

using namespace std::chrono;

void UnlockEventSkins(WardrobeEventContext event) {
    WardrobeManager* wardrobe = WardrobeManager::Instance();
    if (!wardrobe) return;
    // The skins are gathered first and unlocked afterwards, so unlocking can't disturb the list
    // while it is being walked. The pointers are borrowed from the wardrobe and used only within
    // this call.
    std::vector<WardrobeSkin*> skins;
    // Didozo's and Vlad's: the necromancer's skin of the event is a milestone's reward.
    for (const auto& skin : wardrobe->Skins())
        if (skin && skin->EventContext == event &&
            skin->Character != WardrobeCharacter::Necromancer)
            skins.push_back(skin.get());
    for (WardrobeSkin* skin : skins) WardrobeManager::UnlockSkin(skin, true);
}

DateTime LocalMidnight(int year, unsigned month, unsigned day) {
    std::tm tm{};
    // The C calendar counts years from 1900 and months from 0: 2021, 10, 25 becomes 121, 9, 25.
    tm.tm_year = year - 1900;
    tm.tm_mon = static_cast<int>(month) - 1;
    tm.tm_mday = static_cast<int>(day);
    // Lets mktime find out whether summer time holds on that day; a fixed 0 would put midnight an
    // hour off in summer.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return time_point_cast<Ticks>(system_clock::from_time_t(t));
}

std::optional<DateTime> ParseEventDate(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        // A text without a zone is read as UTC: its ticks are taken as they stand.
        return DateTimeManager::FromTicks(platform::detail::ParseDateTime(text).ticks);
    } catch (const std::exception&) {
        // A bad date isn't an error for the caller: SetUpEvent replaces the missing value with the
        // event's fallback date.
        return std::nullopt;
    }
}

std::string EventCountdown(DateTime::duration span) {
    // Rounds down to whole seconds, then stops at zero. A span of 7,384.9 seconds gives "00d 02h
    // 03m 04s"; one of 93,784 seconds gives "01d 02h 03m", without seconds.
    const auto left = std::max(floor<seconds>(span), seconds(0));
    const auto d = duration_cast<days>(left);
    const auto h = duration_cast<hours>(left - d);
    const auto m = duration_cast<minutes>(left - d - h);
    const auto s = left - d - h - m;
    if (d.count() > 0) return fmt::format("{:02}d {:02}h {:02}m", d.count(), h.count(), m.count());
    return fmt::format("{:02}d {:02}h {:02}m {:02}s", d.count(), h.count(), m.count(), s.count());
}

namespace {

constexpr double kMaxAmount = 1e9;

// What both events' configurations share; `required` reads a milestone's total.
template <class C, class R>
RangeCheck CheckShared(const C& c, R required) {
    // The two events name a milestone's total differently (PumpkinsRequired, CookiesRequired), so
    // the caller passes a reader for it. The check is returned open, and each event adds its own
    // fields before asking for the error.
    RangeCheck check;
    check.Field("maxBuysSmall", c.maxBuysSmall, 0, 1000)
        .Field("maxBuysBig", c.maxBuysBig, 0, 1000)
        .Field("maxBuysHuge", c.maxBuysHuge, 0, 1000);
    for (const auto& m : c.Milestones)
        check.Field("a milestone's required total", required(m), 0, kMaxAmount)
            .Field("HeartsReward", m.HeartsReward, 0, 1e6);
    return check;
}

template <class P>
void CheckTriggers(RangeCheck& check, const P& p) {
    check.Field("DailyGift", p.DailyGift, 0, 1e6)
        .Field("DailyQuest", p.DailyQuest, 0, 1e6)
        .Field("WeeklyQuest", p.WeeklyQuest, 0, 1e6);
}

}  // namespace

// A text returned here makes the controller's Check throw, so the loaded value is dropped before
// it can replace the current configuration.
std::string ValidationError(const halloween::Config& c) {
    RangeCheck check =
        CheckShared(c, [](const halloween::MilestoneConfig& m) { return m.PumpkinsRequired; });
    CheckTriggers(check, c.PumpkinsPerTrigger);
    return check.Error();
}

std::string ValidationError(const christmas::Config& c) {
    RangeCheck check =
        CheckShared(c, [](const christmas::MilestoneConfig& m) { return m.CookiesRequired; });
    CheckTriggers(check, c.CookiesPerTrigger);
    for (const auto& m : c.Milestones) check.Field("SoulsReward", m.SoulsReward, 0, kMaxAmount);
    // The tease window is one day per entry: a calendar of years would open it long before.
    check.Field("the check-in days", c.CheckIn.size(), 0, 60);
    // The reward is compared as a number, which refuses a stored value outside the range up to
    // TomesRandom. A currency added after that one is refused until this limit moves.
    for (const auto& day : c.CheckIn)
        check.Field("a check-in Amount", day.Amount, 0, kMaxAmount)
            .Field("a check-in Reward", static_cast<int>(day.Reward), 0,
                   static_cast<int>(CurrencyType::TomesRandom));
    return check.Error();
}

float EventGameTime() { return IdleManager::GameTime(); }

void PayEventCurrency(CurrencyType type, double amount) {
    IdleManager::CollectCurrency(type, amount);
}

void PayEventSkin(EquipmentType type, int id) {
    // The skin is granted before the character is looked up, so without a live character it is
    // still owned and only the display is skipped.
    CharacterController::AddSkin(type, id);
    CharacterController* character = CharacterController::Instance();
    if (!character) return;
    constexpr float kShowDelay = 2.2f;
    switch (type) {
        case EquipmentType::Head:
        case EquipmentType::Body:
        case EquipmentType::Staff:
        case EquipmentType::OffHand:
            character->UpdateSprite(type, id, kShowDelay);
            break;
        case EquipmentType::Set:
            // A set uses one id for its four slots, so each slot is given the same id and delay.
            for (EquipmentType slot : {EquipmentType::Head, EquipmentType::Body,
                                       EquipmentType::Staff, EquipmentType::OffHand})
                character->UpdateSprite(slot, id, kShowDelay);
            break;
        // Other types are granted above but change nothing on the character.
        default:
            break;
    }
}

}  // namespace dusk
