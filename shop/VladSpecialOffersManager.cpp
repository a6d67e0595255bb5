/*
 * Decides from one saved record and network time which of Vlad's packs can be sold. Initialize
 * waits for the time, opens the starter window if it was never opened, and then OnTick repeats the
 * same two steps: show or hide the deal objects, and apply the monthly reset. Each change to the
 * record is followed by Save.
 */
#include "shop/VladSpecialOffersManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace dusk {

namespace {

// The record stores ticks marked as UTC; FromRecord reads only the ticks back.
platform::DateTime ToRecord(DateTime t) {
    return {DateTimeManager::ToTicks(t), platform::DateTime::Kind::Utc};
}

DateTime FromRecord(platform::DateTime t) { return DateTimeManager::FromTicks(t.ticks); }

}  // namespace

DateTime VladSpecialOffersManager::StarterTime() const {
    return FromRecord(data ? data->StarterTime : platform::DateTime::Min());
}

DateTime VladSpecialOffersManager::ResetTime() const {
    return FromRecord(data ? data->ResetTime : platform::DateTime::Min());
}

bool VladSpecialOffersManager::ShowStarterPack() const {
    if (!data || data->StarterPackBought) return false;
    // Strictly less: at exactly 24 hours the pack is gone, just as StarterPackTimeLeft reaches
    // zero. A window not opened yet starts at the minimum date and so counts as long over.
    return DateTimeManager::UtcNow() - StarterTime() < kStarterWindow;
}

Ticks VladSpecialOffersManager::StarterPackTimeLeft() const {
    // The offer's own end: a countdown past it would promise a pack that is no longer sold.
    return std::max(Ticks{0}, StarterTime() + kStarterWindow - DateTimeManager::UtcNow());
}

bool VladSpecialOffersManager::LuxuryPackBought() {
    // IsReady comes first, because Instance() is dereferenced right after it.
    return IsReady() && Instance()->data && Instance()->data->LuxuryPackBought;
}

bool VladSpecialOffersManager::SelectionChestBought() {
    return IsReady() && Instance()->data && Instance()->data->SelectionChestBought;
}

bool VladSpecialOffersManager::ExtravagantChestBought() {
    return IsReady() && Instance()->data && Instance()->data->ExtravagantChestBought;
}

bool VladSpecialOffersManager::StarterPackOffered() {
    return IsReady() && Instance()->ShowStarterPack();
}

void VladSpecialOffersManager::Set(bool VladSpecialOffersSaveFile::*flag) {
    if (!data) return;
    // shared_ptr has no ->* operator, hence the raw pointer.
    data.get()->*flag = true;
    Save();
}

void VladSpecialOffersManager::PurchasedStarterPack() {
    Set(&VladSpecialOffersSaveFile::StarterPackBought);
    engine::Log::Info("VladSpecialOffers: the starter pack is bought");
}
void VladSpecialOffersManager::PurchasedLuxuryPack() {
    Set(&VladSpecialOffersSaveFile::LuxuryPackBought);
}
void VladSpecialOffersManager::PurchasedSelectionChest() {
    Set(&VladSpecialOffersSaveFile::SelectionChestBought);
}
void VladSpecialOffersManager::PurchasedExtravagantChest() {
    Set(&VladSpecialOffersSaveFile::ExtravagantChestBought);
}

void VladSpecialOffersManager::MonthlyReset() {
    if (!data) return;
    // The next month's reset moves on as soon as the UTC month changes, so the flags clear at
    // midnight on the first; a clock set back leaves them as they are.
    const DateTime next = DateTimeManager::ResetTimeMonthly();
    // In May next is 1 June; once that is stored, each later call in May returns here without
    // saving. On 1 June next becomes 1 July, so the flags clear once and 1 July is stored.
    if (ResetTime() >= next) return;
    data->LuxuryPackBought = data->SelectionChestBought = data->ExtravagantChestBought = false;
    data->ResetTime = ToRecord(next);
    Save();
}

void VladSpecialOffersManager::ResetStarterPacks() {
    if (!data) return;
    // The minimum date is what Initialize takes for a window never opened; until it runs again the
    // pack is not on offer.
    data->StarterTime = platform::DateTime::Min();
    data->StarterPackBought = false;
    Save();
}

void VladSpecialOffersManager::ResetMonthlyPacks() {
    if (!data) return;
    data->ResetTime = platform::DateTime::Min();
    data->LuxuryPackBought = data->SelectionChestBought = data->ExtravagantChestBought = false;
    Save();
}

void VladSpecialOffersManager::ShowDealObjects() {
    const bool show = ShowStarterPack();
    for (const engine::Ref<engine::SceneObject>& o : showIfHasDeal)
        if (engine::SceneObject* object = o.get()) object->SetActive(show);
}

engine::Routine<> VladSpecialOffersManager::Initialize(bool /*loadedSaveFile*/) {
    // The window and the months are timed on network time.
    co_await engine::Until([] { return DateTimeManager::IsReady(); });
    // Needs a record, which LoadSaveData sets whether or not one was stored. The opening time is
    // written once, so a restart 23 hours later leaves one hour.
    if (data->StarterTime.ticks <= 0) {
        data->StarterTime = ToRecord(DateTimeManager::UtcNow());
        Save();
    }
    engine::Log::Info("VladSpecialOffers: the starter pack is {}",
                      data->StarterPackBought ? "bought"
                      : ShowStarterPack()     ? "on offer"
                                              : "no longer offered");
    ShowDealObjects();
    MonthlyReset();
}

void VladSpecialOffersManager::OnTick() {
    // Both steps act only on changes of time or purchase, so every tenth frame is enough.
    if (!initialized || engine::Time::frameCount() % 10 != 0) return;
    ShowDealObjects();
    MonthlyReset();
}

}  // namespace dusk
