/*
 * Runs one quest list on top of its shared QuestSave. Load must come first: it takes the record
 * and builds the quests, and until then the setters, Save and CheckReset have no record to work
 * on. CheckReset later leads to Reset, which settles the old period and stores the new one. The
 * setters that change progress or collected marks also drop the cached count of collectable
 * rewards.
 */
#include "liveops/QuestService.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "liveops/Quest.h"

namespace dusk::quest {

QuestService::~QuestService() { DisposeQuests(); }

const QuestsConfig& QuestService::MainConfig() const {
    // Static, so the returned reference stays valid after the call when no asset is set.
    static const QuestsConfig empty{};
    return remoteConfigReference ? remoteConfigReference->Value() : empty;
}

void QuestService::SetLastReset(DateTime value) {
    if (save) save->SetLastReset(value);
}

void QuestService::SetCollected(bool value) {
    // Minus one marks the count as stale. A change made directly on the record would skip this,
    // and CanCollectCount would go on returning the old number.
    _canCollectCountCache = -1;
    if (save) save->collected = value;
}

void QuestService::SetCollect(QuestEventType type, bool value) {
    _canCollectCountCache = -1;
    if (save) save->SetCollected(type, value);
}

void QuestService::SetEventsReceived(QuestEventType type, int value) {
    _canCollectCountCache = -1;
    if (save) save->SetEventsReceived(type, value);
}

void QuestService::DisposeQuests() {
    for (const auto& q : quests) q->Dispose();
    quests.clear();
}

void QuestService::Load() {
    std::shared_ptr<QuestSave> stored;
    const platform::Object record = DataManager::LoadSave(*this);
    stored = record.Share<QuestSave>();
    if (record && !stored)
        engine::Log::Error(
            "<color=red>{}: the stored record is not a QuestSave; the list starts "
            "anew and the file is left as it is</color>",
            Key());
    save = stored ? stored : std::make_shared<QuestSave>();
    // The old quests are disposed before new ones are built from the configuration, so a second
    // Load doesn't double the list.
    DisposeQuests();
    _canCollectCountCache = -1;
    for (const QuestConfig& c : MainConfig().quests) {
        quests.push_back(std::make_shared<Quest>(c, *this));
        // Stored progress is kept and only missing types get a record at zero. With two quests of
        // one type, the second finds the record the first one added.
        if (!save->Has(c.eventType)) save->progress.push_back({0, false, c.eventType});
    }
}

bool QuestService::CanCollect() {
    if (Collected()) return false;
    return std::all_of(quests.begin(), quests.end(), [](const auto& q) { return q->Collected(); });
}

bool QuestService::Collect() {
    if (!CanCollect()) return false;
    if (!IdleManager::IsReady()) {
        // Marking it without the Blood would lose the bonus: it stays ready.
        engine::Log::Warning("{}: the wallet is not ready; the bonus stays to collect", Key());
        return false;
    }
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood,
                                          MainConfig().completeAllRewardAmount);
    // Marked only after the payment, and saved at once; from here CanCollect is false, so a second
    // call pays nothing.
    SetCollected(true);
    Save();
    return true;
}

float QuestService::Progress() {
    if (quests.empty()) return 0;  // an empty list has nothing to show, not "NaN %"
    const auto collected =
        std::count_if(quests.begin(), quests.end(), [](const auto& q) { return q->Collected(); });
    return static_cast<float>(collected) / static_cast<float>(quests.size());
}

int QuestService::CanCollectCount() {
    if (_canCollectCountCache >= 0) return _canCollectCountCache;
    int count = 0;
    for (const auto& q : quests)
        if (q->CanCollect()) ++count;
    if (CanCollect()) ++count;
    _canCollectCountCache = count;
    return count;
}

void QuestService::Reset() {
    // Must run before the quests are cleared, because the bonus is ready only while all of them
    // read as collected. The result is ignored: a bonus that isn't paid here doesn't carry over.
    Collect();
    for (const auto& q : quests) q->Reset();
    // Stores the period's start, not the current time, so a reset noticed late doesn't shift the
    // following period.
    SetLastReset(ResetTime());
    SetCollected(false);
    Save();
}

void QuestService::CheckReset() {
    if (save && ShouldReset()) Reset();
}

void QuestService::Save() {
    if (save) DataManager::Enqueue(Key(), platform::Object(save));
}

std::string QuestService::TimeTillReset() const {
    using namespace std::chrono;
    const auto left = duration_cast<seconds>(NextResetTime() - DateTimeManager::UtcNow());
    const auto total = std::max<int64_t>(0, left.count());
    // For 97,509 seconds: d = 1, h = 3, m = 5, s = 9. That is under two days, so the hours are
    // taken from the total and the text is "27h 05m 09s". At 172,800 it is "02d 00h 00m".
    const int64_t d = total / 86400, h = total / 3600 % 24, m = total / 60 % 60, s = total % 60;
    if (d >= 2) return fmt::format("{:02}d {:02}h {:02}m", d, h, m);
    return fmt::format("{:02}h {:02}m {:02}s", total / 3600, m, s);
}

}  // namespace dusk::quest
