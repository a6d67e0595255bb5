/*
 * Makes limited offers for cleared campaign stages and tomb levels, expires them and re-issues
 * failed purchases. Offers come in by two paths: the stage events add one at the moment of
 * clearing, and a catch-up pass at start adds the first cleared trigger that has no live or
 * expired offer. The lists live inside the save record, so they are changed in place and each
 * change is followed by Save. Validation runs at start and on ticks, moving offers from the live
 * list to the expired one and from the failed list back to the live one.
 */
#include "shop/LimitedManager.h"

#include <algorithm>
#include <array>

#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/tombs/TombsManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace dusk {

namespace {

platform::DateTime ToRecord(DateTime t) {
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}

// Reads the ticks and ignores the kind, so a stored time must be in UTC, as ToRecord writes it.
DateTime FromRecord(platform::DateTime t) { return DateTimeManager::FromTicks(t.ticks); }

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

LimitedOffer CampaignOffer(int32_t kingdom, StageDifficulty difficulty, int32_t stage) {
    LimitedOffer o;
    o.Kingdom = kingdom;
    o.Difficulty = difficulty;
    o.Stage = stage;
    o.Time = ToRecord(DateTimeManager::UtcNow());
    return o;
}

LimitedOffer TombOffer(RaceType faction, int32_t stage) {
    LimitedOffer o;
    o.Tomb = true;
    o.Faction = faction;
    o.Stage = stage;
    o.Time = ToRecord(DateTimeManager::UtcNow());
    return o;
}

// The order matters: QueueOffer walks it from the front and leaves a kingdom at the first
// difficulty with an uncleared trigger.
constexpr std::array kDifficulties{StageDifficulty::Normal, StageDifficulty::Hard,
                                   StageDifficulty::Nightmare, StageDifficulty::Hell,
                                   StageDifficulty::Impossible};
constexpr std::array kTombFactions{RaceType::Zombie, RaceType::Skeletal, RaceType::Ethereal,
                                   RaceType::Vampiric};

}  // namespace

const LimitedPurchaseReference& LimitedManager::Settings() {
    static const LimitedPurchaseReference none;
    LimitedManager* m = Instance();
    if (!m || !m->Configuration) return none;
    return m->Configuration->Value();
}

// Time, size and the free and bought marks play no part, so a second offer for the same stage
// counts as the same trigger. Faction matters only for tombs, kingdom and difficulty only for the
// campaign.
bool LimitedManager::SameTrigger(const LimitedOffer& a, const LimitedOffer& b) {
    if (a.Tomb != b.Tomb || a.Stage != b.Stage) return false;
    return a.Tomb ? a.Faction == b.Faction : a.Kingdom == b.Kingdom && a.Difficulty == b.Difficulty;
}

LimitedOffer* LimitedManager::Find(const LimitedOffer& offer) {
    LimitedManager* m = Instance();
    if (!m) return nullptr;
    // Free is compared as well as the time, which tells a re-issued claim from a paid offer of the
    // same trigger. The pointer leads into the list and is good only until the list next changes.
    for (LimitedOffer& o : m->_offersList)
        if (SameTrigger(o, offer) && o.Time == offer.Time && o.Free == offer.Free) return &o;
    return nullptr;
}

DateTime LimitedManager::Expiry(const LimitedOffer& offer) {
    return FromRecord(offer.Time) + std::chrono::minutes(Settings().TimeLimit);
}

Ticks LimitedManager::TimeLeft(const LimitedOffer& offer) {
    // A negative limit becomes 0, since std::clamp needs its lower bound not to exceed the upper.
    // With a limit of 60 minutes and a clock set back 30 minutes after the offer was made, the
    // difference is 90 and the result 60.
    const Ticks whole = std::chrono::minutes(std::max(0, Settings().TimeLimit));
    return std::clamp<Ticks>(Expiry(offer) - DateTimeManager::UtcNow(), Ticks{0}, whole);
}

DateTime LimitedManager::OfferQueueResetTime() const {
    return FromRecord(_record->OfferQueueResetTime);
}

void LimitedManager::OfferSeen(const LimitedOffer& offer) {
    LimitedManager* m = Instance();
    LimitedOffer* live = Find(offer);
    if (!m || !live) return;
    live->Seen = true;
    m->Save();
}

void LimitedManager::OfferBought(const LimitedOffer& offer) {
    LimitedManager* m = Instance();
    LimitedOffer* live = Find(offer);
    if (!m || !live) return;
    // A bought offer stays in the list, where Offers() skips it and Holds still finds it, until
    // ValidateOffers moves it out once its time is up.
    live->Bought = true;
    m->Save();
    OffersChanged();
}

void LimitedManager::OfferFailed(const LimitedOffer& offer, int size, const std::string& message) {
    LimitedManager* m = Instance();
    LimitedOffer* live = Find(offer);
    if (!m || !live) return;
    // Copied before the erase, because `live` points into the list. The next ValidateOffers turns
    // this entry into a free claim.
    m->_offersFailed.push_back({*live, size, message});
    m->_offersList.erase(m->_offersList.begin() + (live - m->_offersList.data()));
    m->Save();
    OffersChanged();
}

void LimitedManager::ValidateOffers() {
    bool changed = false;
    const DateTime now = DateTimeManager::UtcNow();
    for (size_t i = 0; i < _offersList.size();) {
        const LimitedOffer& o = _offersList[i];
        // A free claim waits for the player however long it takes.
        if ((o.Free && !o.Bought) || Expiry(o) > now) {
            ++i;
            continue;
        }
        // Copied before the erase, which ends the reference `o`. The index stays put afterwards,
        // as the next offer has moved into this place.
        _offersExpired.push_back(o);
        _offersList.erase(_offersList.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    while (!_offersFailed.empty()) {
        LimitedOfferFailed failed = std::move(_offersFailed.front());
        _offersFailed.erase(_offersFailed.begin());
        LimitedOffer offer = failed.Offer.value_or(LimitedOffer{});
        // The earliest time keeps the claim apart from the paid offer it replaces. While unclaimed
        // it is spared by the Free test above; once bought, its expiry is long past and the next
        // validation removes it.
        offer.Time = platform::DateTime::Min();
        offer.Free = true;
        offer.Bought = false;
        offer.Size = failed.Size;
        // Each claim goes to the front, so failures A then B end up as B, A ahead of the paid
        // offers.
        _offersList.insert(_offersList.begin(), offer);
        changed = true;
    }
    if (!changed) return;
    Save();
    OffersChanged();
}

bool LimitedManager::Holds(const std::vector<LimitedOffer>& list, const LimitedOffer& offer) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const LimitedOffer& o) { return SameTrigger(o, offer); });
}

void LimitedManager::Add(LimitedOffer offer) {
    engine::Log::Info("Limited: offer for {} stage {} made", offer.Tomb ? "tomb" : "campaign",
                      offer.Stage);
    _offersList.push_back(std::move(offer));
}

void LimitedManager::QueueOffer() {
    const DateTime now = DateTimeManager::UtcNow();
    // The reset time moves only when an offer is made, so a call that finds nothing does not use
    // up the period.
    if (OfferQueueResetTime() > now) return;
    const LimitedPurchaseReference& settings = Settings();
    auto offer = [this](LimitedOffer o) {
        Add(std::move(o));
        _record->OfferQueueResetTime = ToRecord(DateTimeManager::ResetTime());
        Save();
    };
    if (CampaignManager::Instance()) {
        for (const std::unique_ptr<Kingdom>& kingdom : CampaignManager::Kingdoms()) {
            bool leave = false;
            for (StageDifficulty d : kDifficulties) {
                for (int32_t s : settings.CampaignStagesTrigger) {
                    bool complete = false;
                    try {
                        // Triggers count stages from 1 and the kingdom from 0, so trigger 10 asks
                        // about index 9. A trigger below 1 counts as not cleared.
                        complete = s >= 1 && kingdom->IsStageComplete(d, s - 1);
                    } catch (const std::exception&) {
                        // A trigger past the kingdom's stages is never cleared.
                    }
                    if (!complete) {
                        // The first uncleared trigger also ends the harder difficulties of this
                        // kingdom. With triggers 10, 20 and 30 and stage 20 open on Normal, only
                        // 10 is considered and Hard is not reached, so the list has to be in
                        // rising order.
                        leave = true;
                        break;
                    }
                    LimitedOffer o = CampaignOffer(kingdom->kingdomId, d, s);
                    // Expired offers count here, so the catch-up does not repeat a trigger whose
                    // offer ran out. The stage events look at the live list only and can offer it
                    // again.
                    if (Holds(_offersList, o) || Holds(_offersExpired, o)) continue;
                    return offer(std::move(o));
                }
                if (leave) break;
            }
        }
    }
    TombsManager* tombs = TombsManager::Instance();
    if (!tombs) return;
    for (RaceType faction : kTombFactions) {
        for (int32_t level : settings.TowerStagesTrigger) {
            // Tombs are reached only when the campaign gave no offer. Levels must rise too, as the
            // first one above the faction's progress ends that faction.
            if (tombs->Progress(faction) < level) break;
            LimitedOffer o = TombOffer(faction, level);
            if (Holds(_offersList, o) || Holds(_offersExpired, o)) continue;
            return offer(std::move(o));
        }
    }
}

void LimitedManager::OnStageCompleted(const EventSender& /*sender*/, int index) {
    // The event counts from 0 and the triggers from 1: index 9 is stage 10.
    const int32_t stage = index + 1;
    if (!Contains(Settings().CampaignStagesTrigger, stage) || !CampaignManager::Instance()) return;
    Kingdom& kingdom = CampaignManager::Kingdom();
    LimitedOffer o = CampaignOffer(kingdom.kingdomId, kingdom.CurrentDifficulty(), stage);
    if (Holds(_offersList, o)) return;
    Add(std::move(o));
    Save();
    OffersChanged();
}

void LimitedManager::OnTombStageCompleted(const EventSender& /*sender*/, int stage) {
    TombsManager* tombs = TombsManager::Instance();
    // The tomb event's stage is compared with the triggers as it comes, without the step of one
    // that the campaign index needs.
    if (!Contains(Settings().TowerStagesTrigger, stage) || !tombs) return;
    LimitedOffer o = TombOffer(TombsManager::CurrentFaction(), stage);
    if (Holds(_offersList, o)) return;
    Add(std::move(o));
    Save();
    OffersChanged();
}

std::shared_ptr<LimitedSaveFile> LimitedManager::CreateSaveData() { return _record; }

void LimitedManager::LoadSaveData(std::shared_ptr<LimitedSaveFile> save) {
    // Without a save the default record stays in use.
    if (!save) return;
    // Adopted into the shared record, so the list references stay valid.
    *_record = std::move(*save);
}

void LimitedManager::OnCreate() {
    PersistantManager::OnCreate();
    if (!Configuration)
        Configuration = &engine::Resources::Load<LimitedPurchaseConfiguration>(kConfigurationAsset);
}

engine::Routine<> LimitedManager::Initialize(bool /*loadedSaveFile*/) {
    // Subscribed before the wait below, so a stage cleared while the clock is not ready is still
    // heard.
    EventManager::STAGE_COMPLETED.Add(this, &LimitedManager::OnStageCompleted);
    EventManager::TOMB_STAGE_COMPLETED.Add(this, &LimitedManager::OnTombStageCompleted);
    subscribed_ = true;
    // Expiry and the daily reset are both measured against the current time, so neither pass may
    // run before the clock is ready.
    co_await engine::Until([] { return DateTimeManager::IsReady(); });
    ValidateOffers();
    QueueOffer();
}

void LimitedManager::OnDestroy() {
    // Only Initialize subscribes, so a manager destroyed before it ran has nothing to remove.
    if (!subscribed_) return;
    EventManager::STAGE_COMPLETED.Remove(this, &LimitedManager::OnStageCompleted);
    EventManager::TOMB_STAGE_COMPLETED.Remove(this, &LimitedManager::OnTombStageCompleted);
}

void LimitedManager::OnTick() {
    // Cheap to repeat: with nothing expired or failed, ValidateOffers returns before it saves or
    // raises the event.
    if (initialized) ValidateOffers();
}

}  // namespace dusk
