/*
 * Follows one list of tiers against a standing measured from the game, while the service keeps the
 * index of the next tier to collect. An event only marks the cached goal, standing and count as
 * stale through OnUpdated; the next getter call does the measuring. Collect moves the index,
 * saves, and then invalidates and announces. The service is held as a plain pointer, so it must
 * outlive the group's use of it.
 */
#include "liveops/AchievementGroup.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/text/TextReplace.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "liveops/AchievementService.h"
#include "platform/localization/Localization.h"

namespace dusk::quest {

namespace {
// Groups created since start, so that their refreshes spread over the 30 phases.
int& SharedOffsetIndex() {
    static engine::ProcessValue<int> index;
    return *index;
}

bool PerMinion(AchievementType t) {
    return t == AchievementType::minionRank || t == AchievementType::minionLevel ||
           t == AchievementType::minionUnlock;
}

std::string Translate(const std::string& term) {
    return platform::Localization::GetTranslation(term).value_or(term);
}
}  // namespace

AchievementGroup::AchievementGroup(AchievementGroupConfig c, GeneratorType minion,
                                   AchievementService& service)
    : config(std::move(c)), minionType(minion), _service(&service) {
    // The first group gets phase 1, the thirtieth phase 0, and then the phases repeat.
    _offset = ++SharedOffsetIndex() % kRefreshFrames;
    _key = fmt::format("achievements_{}_{}", boost::describe::enum_to_string(config.type, "?"),
                       boost::describe::enum_to_string(minionType, "?"));
    Listen(true);
    subscribed_ = true;
    OnUpdated();
}

AchievementGroup::~AchievementGroup() { Dispose(); }

void AchievementGroup::Dispose() {
    // The flag makes a second call do nothing, as when the service disposes a group and its
    // destructor runs later.
    if (!subscribed_) return;
    subscribed_ = false;
    Listen(false);
}

void AchievementGroup::Listen(bool on) {
    const auto hook = [this, on](auto& event, auto method) {
        if (on)
            event.Add(this, method);
        else
            event.Remove(this, method);
    };
    using EM = EventManager;
    // Adding and removing walk the same cases, so config.type must not change while subscribed, or
    // Remove would go to other events than Add did.
    switch (config.type) {
        case AchievementType::minionRank:
            hook(EM::MINION_SUMMONED, &AchievementGroup::OnEvent);
            hook(EM::MINION_RANK_INCREASED, &AchievementGroup::OnEvent);
            break;
        case AchievementType::minionLevel:
            hook(EM::MINION_LEVEL_INCREASED, &AchievementGroup::OnEvent);
            break;
        case AchievementType::minionUnlock:
            hook(EM::MINION_SUMMONED, &AchievementGroup::OnEvent);
            break;
        case AchievementType::necroRank:
            hook(EM::NECROMANCER_RANK_INCREASED, &AchievementGroup::OnEvent);
            break;
        case AchievementType::research:
            hook(EM::RESEARCH_PURCHASED, &AchievementGroup::OnResearch);
            break;
        case AchievementType::dailyGift:
            hook(EM::FREE_GIFT_COLLECTED, &AchievementGroup::OnEvent);
            break;
        case AchievementType::normalStagesCleared:
        case AchievementType::hardStagesCleared:
        case AchievementType::nightmareStagesCleared:
        case AchievementType::hellStagesCleared:
            hook(EM::STAGE_COMPLETED, &AchievementGroup::OnStage);
            break;
    }
}

int AchievementGroup::CollectedIndex() const {
    return _service->CollectedIndex(config.type, minionType);
}
void AchievementGroup::SetCollectedIndex(int index) {
    _service->SetCollectedIndex(config.type, minionType, index);
}

// Rarity caps the rank and level kinds: a Rare minion with 15 tiers gets min(9, 14) = 9, so tiers
// 10 to 14 stay out of its reach.
int AchievementGroup::MaxIndex() const {
    const int last = static_cast<int>(config.achievements.size()) - 1;
    if (config.type == AchievementType::minionRank || config.type == AchievementType::minionLevel)
        return std::min(_service->RankMaxIndex(minionType), last);  // never past the list
    return last;
}

// The inner max keeps the upper bound from falling below 0, which clamp does not allow. Once the
// last tier is collected the index is one past the end, and the last tier is still returned.
const AchievementConfig& AchievementGroup::TierAt(int index) const {
    static const AchievementConfig none{};
    if (config.achievements.empty()) return none;
    return config.achievements[static_cast<size_t>(std::clamp(index, 0, std::max(0, MaxIndex())))];
}

const AchievementConfig& AchievementGroup::CurrentConfig() const {
    return TierAt(CollectedIndex());
}

// With _offset 7 the timed refresh falls on frames 23, 53 and 83. Clearing the flag is left to the
// caller, since each cached value has its own.
bool AchievementGroup::Due(bool flag) const {
    return flag ||
           (engine::Time::frameCount() + static_cast<uint64_t>(_offset)) % kRefreshFrames == 0;
}

int AchievementGroup::EventsRequired() {
    if (Due(_updateEventsRequired)) {
        _eventsRequired = CurrentConfig().eventsRequired;
        _updateEventsRequired = false;
    }
    return _eventsRequired;
}

int AchievementGroup::EventsReceived() {
    if (Due(_updateEventsReceived)) {
        _eventsReceived = _service->Status(*this);
        _updateEventsReceived = false;
    }
    return _eventsReceived;
}

// A fully collected group can still meet the goal of its clamped last tier; the index check is
// what stops another collection.
bool AchievementGroup::CanCollect() {
    return EventsReceived() >= EventsRequired() && CollectedIndex() <= MaxIndex();
}

int AchievementGroup::CanCollectCount() {
    if (!Due(_updateCanCollectCount)) return _canCollectCount;
    _updateCanCollectCount = false;
    _canCollectCount = 0;
    if (!CanCollect()) return 0;
    int required = EventsRequired();
    const int standing = EventsReceived();
    // With goals 10, 20 and 50, a standing of 25 and nothing collected, tiers 0 and 1 count and
    // the goal of 50 ends the loop with 2. The bound on i is needed because TierAt clamps and
    // would repeat the last goal forever.
    for (int i = CollectedIndex(); required <= standing && i <= MaxIndex();) {
        ++_canCollectCount;
        ++i;
        required = TierAt(i).eventsRequired;
    }
    return _canCollectCount;
}

float AchievementGroup::Progress() {
    return static_cast<float>(EventsReceived()) / static_cast<float>(EventsRequired());
}

std::string AchievementGroup::ProgressString() {
    return fmt::format("{}/{}", EventsReceived(), EventsRequired());
}

std::string AchievementGroup::Title() {
    const std::string text =
        Translate(std::string("Achievements/") + boost::describe::enum_to_string(config.type, ""));
    TextReplace::KeyValuePairs pairs;
    if (PerMinion(config.type)) {
        std::string name = boost::describe::enum_to_string(minionType, "");
        std::erase_if(name, [](unsigned char c) { return std::isspace(c); });
        pairs["minion"] = Translate("Minions/" + name);
    }
    pairs["eventsRequired"] = std::to_string(EventsRequired());
    return TextReplace::ProcessDynamicText(text, pairs);
}

// Takes one tier per call, even when several are due. Reward() may read the next tier afterwards,
// so a caller that needs this tier's reward reads it first.
void AchievementGroup::Collect(QuestsType /*type*/) {
    if (!CanCollect()) return;
    SetCollectedIndex(CollectedIndex() + 1);
    _service->Save();
    OnUpdated();
    EventManager::ON_ACHIEVEMENT_COMPLETED();
}

void AchievementGroup::Save() { _service->Save(); }

void AchievementGroup::Reset() {
    SetCollectedIndex(0);
    _service->Save();
    OnUpdated();
}

void AchievementGroup::OnUpdated() {
    _service->OnUpdated();
    // The flags are set before the callback, so that a listener reading the group gets fresh
    // values.
    _updateEventsRequired = _updateEventsReceived = _updateCanCollectCount = true;
    if (updated_) updated_();
}

}  // namespace dusk::quest
