/*
 * Keeps the player's mails in step with the back end and pays out their rewards. LoadMailbox
 * restores the saved mails, then asks for the catalogue and the inventory at once; whichever
 * answer comes second runs Join, which builds new mails, settles vanished ones and consumes mails
 * already paid. A claim goes through TryStartClaim, Claim, Consume and EndClaim, and only one runs
 * at a time. Answers hold a weak pointer and the generation they were asked in, so those arriving
 * after Reset or destruction do nothing.
 */
#include "online/PlayFabMailboxService.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "online/PlayFabManager.h"
#include "platform/app/AppInfo.h"

namespace dusk::play_fab {

namespace {

platform::GameBackend& Backend() { return platform::GameBackend::Instance(); }

// The application version as a number ("1.5" is 1.5); none for a text that is not one.
std::optional<double> VersionNumber(const std::string& text) {
    // The whole text must be the number: "1.5.2" parses as 1.5 but uses 3 of its 5 characters, so
    // it gives none. Text that stod cannot read throws and ends the same way.
    try {
        size_t used = 0;
        const double v = std::stod(text, &used);
        if (used == text.size()) return v;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

int PlayFabMailboxService::NotificationCount() const {
    // The ordered list has no value until the first SortInbox.
    if (!OrderedInbox) return 0;
    return static_cast<int>(
        std::count_if(OrderedInbox->begin(), OrderedInbox->end(),
                      [](const auto& m) { return !(m->IsRead() && m->IsClaimed()); }));
}

// A mail without rewards never makes this true, although ClaimAll still takes it.
bool PlayFabMailboxService::ReadyToClaim() const {
    return OrderedInbox &&
           std::any_of(OrderedInbox->begin(), OrderedInbox->end(),
                       [](const auto& m) { return !m->IsClaimed() && m->HasRewards(); });
}

// Follows SortInbox's order, so a claimed mail comes back only when no unclaimed one is left.
std::shared_ptr<MailboxItem> PlayFabMailboxService::Next() const {
    return OrderedInbox && !OrderedInbox->empty() ? OrderedInbox->front() : nullptr;
}

void PlayFabMailboxService::LoadMailbox() {
    PlayFabManager::Log("Load Mailbox");
    inboxLookup.clear();
    grantedIds.clear();
    try {
        const platform::Object stored = DataManager::LoadSave(*this);
        if (const MailboxSave* save = stored.Get<MailboxSave>()) {
            for (const auto& [id, o] : save->InboxLookup)
                if (auto mail = MailOf(o)) inboxLookup[id] = mail;
            // Join needs these ids to recognise a delivered mail that was paid in an earlier
            // session.
            grantedIds.insert(save->GrantedIds.begin(), save->GrantedIds.end());
        }
    } catch (const std::exception& e) {
        // An exception may come halfway through the copy, so both containers are emptied again
        // instead of being used half filled.
        PlayFabManager::Log(fmt::format("the saved mails cannot be read: {}", e.what()), true);
        inboxLookup.clear();
        grantedIds.clear();
    }
    // Both halves are marked missing, so Join waits for two fresh answers, in either order.
    catalog.clear();
    catalogLoaded = false;
    inbox.reset();
    State = Status::Loading;
    const uint64_t generation = generation_;
    // The service must be owned by a shared_ptr; otherwise weak_from_this is empty and the answers
    // are dropped.
    std::weak_ptr<PlayFabMailboxService> weak = weak_from_this();
    Backend().GetCatalogItems(kCatalogVersion).Then([weak, generation](const auto& done) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        const auto& r = done.Get();
        if (r.ok())
            self->OnCatalog(*r.value);
        else
            self->Failed(r.error);
    });
    UpdateInbox();
}

// Can also be called alone: with the catalogue already loaded, the answer goes straight to Join.
void PlayFabMailboxService::UpdateInbox() {
    const uint64_t generation = generation_;
    std::weak_ptr<PlayFabMailboxService> weak = weak_from_this();
    Backend().GetUserInventory().Then([weak, generation](const auto& done) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        const auto& r = done.Get();
        if (r.ok())
            self->OnInventory(*r.value);
        else
            self->Failed(r.error);
    });
}

void PlayFabMailboxService::OnInventory(std::vector<platform::ItemInstance> items) {
    // The match is case-sensitive and anywhere in the id: "gift_mailbox_1" stays, "Mailbox_1"
    // goes.
    std::erase_if(items,
                  [](const auto& i) { return i.itemId.find("mailbox") == std::string::npos; });
    inbox = std::move(items);
    if (catalogLoaded) Join();
}

void PlayFabMailboxService::OnCatalog(const std::vector<platform::CatalogItem>& items) {
    const std::string versionText = platform::AppInfo::Version();
    const std::optional<double> version = VersionNumber(versionText);
    catalog.clear();
    std::vector<CatalogItemWithMetaData> all;
    // Stays true only when the application version is a number and the metadata of all items could
    // be read.
    bool filtered = version.has_value();
    for (const auto& item : items) {
        try {
            CatalogItemWithMetaData with = PlayFabExtensions::WithMetaData(item);
            // With version 1.5, an item asking for 1.6 is left out and one asking for 1.5 stays.
            if (version && with.MetaData.MIN_APP_VERSION > *version) continue;
            catalog.push_back(std::move(with));
        } catch (const std::exception& e) {
            // One unreadable item gives up filtering for the whole list, which is then rebuilt
            // below.
            filtered = false;
            PlayFabManager::Log(fmt::format("Couldn't parse application version: {{version: {}, "
                                            "exception: {}}}",
                                            versionText, e.what()),
                                true);
            break;
        }
    }
    if (!filtered) {
        // Kept unfiltered rather than dropped, so the mailbox still loads.
        if (!version)
            PlayFabManager::Log(
                fmt::format("Couldn't parse application version: {{version: {}}}", versionText),
                true);
        // The loop above may have added some items before it stopped; without this they would
        // appear twice.
        catalog.clear();
        for (const auto& item : items) {
            CatalogItemWithMetaData with;
            // Only the base part is copied and the metadata keeps its defaults, so nothing is
            // parsed that could throw again.
            static_cast<platform::CatalogItem&>(with) = item;
            catalog.push_back(std::move(with));
        }
    }
    catalogLoaded = true;
    if (inbox) Join();
}

// Needs both the inventory and the catalogue. It can run repeatedly: mails already known keep
// their read and claimed marks.
void PlayFabMailboxService::Join() {
    std::vector<std::shared_ptr<MailboxItem>> owed;  // paid, still on the back end
    bool changed = false;
    for (const platform::ItemInstance& instance : *inbox) {
        const std::string& id = instance.itemInstanceId;
        // Tested before anything else, so a paid mail is never built as a new, claimable one. If
        // its local mail was deleted, a bare item stands in just to carry the id and catalogue
        // version to Consume.
        if (grantedIds.contains(id)) {
            auto known = inboxLookup.find(id);
            owed.push_back(known != inboxLookup.end()
                               ? known->second
                               : std::make_shared<MailboxItem>(nullptr, instance, catalog));
            continue;
        }
        if (inboxLookup.contains(id)) continue;
        const CatalogItemWithMetaData* item = LoadItem(instance);
        if (!item) continue;  // hidden for this version, or not in the catalogue yet
        try {
            std::shared_ptr<MailboxItem> mail;
            if (item->itemClass == "MailboxDailyQuestItem")
                mail = std::make_shared<MailboxDailyQuestItem>(item, instance, catalog);
            else if (item->itemClass == "MailboxWeeklyQuestItem")
                mail = std::make_shared<MailboxWeeklyQuestItem>(item, instance, catalog);
            else
                mail = std::make_shared<MailboxItem>(item, instance, catalog);
            inboxLookup[id] = std::move(mail);
            changed = true;
        } catch (const std::exception& e) {
            PlayFabManager::Log(fmt::format("a mail cannot be built: {}", e.what()), true);
        }
    }
    // Gone from the back end (expired, opened elsewhere, revoked): nothing is paid for it.
    for (auto& [id, mail] : inboxLookup) {
        const bool held = std::any_of(inbox->begin(), inbox->end(),
                                      [&](const auto& i) { return i.itemInstanceId == id; });
        if (held) continue;
        // Must come before the two setters, which would hide the difference. A mail settled
        // earlier therefore causes no new write.
        changed |= !mail->IsClaimed() || !mail->IsRead();
        mail->SetAsClaimed();
        mail->SetAsRead();
        grantedIds.erase(id);
    }
    // Also drops ids whose local mail was deleted. Once the back end no longer holds the item,
    // there is no second payment to guard against.
    changed |= std::erase_if(grantedIds, [&](const std::string& id) {
                   return std::none_of(inbox->begin(), inbox->end(),
                                       [&](const auto& i) { return i.itemInstanceId == id; });
               }) > 0;
    SortInbox();
    State = Status::Loaded;
    // Only a change is written: a load that finds what was kept leaves the saves alone.
    if (changed) Save();
    // If a claim is already running, its own granted ids may be among these; they are then left to
    // it or to a later Join.
    if (!owed.empty() && TryStartClaim(static_cast<int>(owed.size()))) Consume(owed);
}

void PlayFabMailboxService::SortInbox() {
    std::vector<std::shared_ptr<MailboxItem>> ordered;
    for (const auto& [id, mail] : inboxLookup) ordered.push_back(mail);
    // Unclaimed mails come first, then unread ones, then the newest. Full ties keep the id order
    // of the map, because the sort is stable.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->IsClaimed() != b->IsClaimed()) return !a->IsClaimed();
        if (a->IsRead() != b->IsRead()) return !a->IsRead();
        return a->Date().ticks > b->Date().ticks;
    });
    OrderedInbox = std::move(ordered);
    OnInboxUpdated.Raise();
}

void PlayFabMailboxService::ReadMail(const std::string& itemInstanceId) {
    auto it = inboxLookup.find(itemInstanceId);
    if (it == inboxLookup.end() || it->second->IsRead()) return;
    // The ordered list shares this object, so the mark shows there at once, but the mail moves
    // only at the next SortInbox.
    it->second->SetAsRead();
    Save();
}

// Reserves the claim through claimCount. The count must be above zero, or ClaimRunning would still
// report that none runs.
bool PlayFabMailboxService::TryStartClaim(int count) {
    if (ClaimRunning()) return false;
    claimCount = count;
    readyToClaim.clear();
    return true;
}

void PlayFabMailboxService::ClaimMail(const std::shared_ptr<MailboxItem>& item) {
    // A view may still hold a mail that was deleted or cleared by Reset; the id check turns it
    // away.
    if (!item || item->IsClaimed() || !Exists(item->ItemInstanceId())) return;
    if (!TryStartClaim(1)) return;
    Claim({item});
}

void PlayFabMailboxService::ClaimAll() {
    std::vector<std::shared_ptr<MailboxItem>> open;
    if (OrderedInbox)
        for (const auto& m : *OrderedInbox)
            if (!m->IsClaimed()) open.push_back(m);
    if (open.empty() || !TryStartClaim(static_cast<int>(open.size()))) return;
    Claim(open);
}

void PlayFabMailboxService::Claim(const std::vector<std::shared_ptr<MailboxItem>>& mails) {
    std::vector<std::shared_ptr<MailboxItem>> paid;
    for (const auto& mail : mails) {
        // All rewards are checked before the first is paid, so one that is not ready leaves the
        // entire mail unpaid. A mail without rewards passes.
        const bool payable =
            std::all_of(mail->Rewards().begin(), mail->Rewards().end(), [](const auto& o) {
                const MailboxItemReward* r = RewardOf(o);
                return !r || r->CanClaim();
            });
        if (!payable) {
            // Left with the back end: it can be claimed once the wallet is ready.
            PlayFabManager::Log(
                "[MailboxItem] Couldn't to collect reward " + mail->ItemInstanceId(), true);
            continue;
        }
        for (const auto& o : mail->Rewards())
            if (const MailboxItemReward* r = RewardOf(o)) r->TryClaim();
        mail->SetAsClaimed();
        grantedIds.insert(mail->ItemInstanceId());
        paid.push_back(mail);
    }
    // Consume waits for this many answers. If 3 mails were asked for and 1 was not payable,
    // leaving 3 here would keep the claim running for good.
    claimCount = static_cast<int>(paid.size());
    if (paid.empty()) {
        EndClaim();
        return;
    }
    // This only queues the record, with the new granted ids in it; WriteNow puts it on disk.
    Save();
    if (!WriteNow()) {
        // Consumed now, a kill before the records reach the disk would lose the mail. Left
        // with the back end, it is consumed without paying again once its id is on disk, or
        // pays again if the payment never got there.
        PlayFabManager::Log("the claim's saves were not written; the mails stay with the server",
                            true);
        // The ids stay in grantedIds, so the next Join that finds these items consumes them
        // without paying.
        EndClaim();
        return;
    }
    Consume(paid);
}

void PlayFabMailboxService::Consume(const std::vector<std::shared_ptr<MailboxItem>>& mails) {
    const uint64_t generation = generation_;
    std::weak_ptr<PlayFabMailboxService> weak = weak_from_this();
    for (const auto& mail : mails) {
        const std::string id = mail->ItemInstanceId();
        Backend()
            .UnlockContainerInstance(mail->CatalogVersion(), id)
            .Then([weak, generation, id](const auto& done) {
                auto self = weak.lock();
                if (!self || self->generation_ != generation) return;
                const auto& r = done.Get();
                // Refused because the back end no longer holds it: consumed all the same.
                if (r.ok() || r.error.code == platform::backend_code::kNotAllowed)
                    self->grantedIds.erase(id);
                else
                    self->Failed(r.error);
                // A failed answer counts too, so the claim still ends; its id stays granted and is
                // tried again by a later Join. With 2 paid mails, the second answer ends the
                // claim.
                self->readyToClaim.insert(id);
                if (static_cast<int>(self->readyToClaim.size()) >= self->claimCount)
                    self->EndClaim();
            });
    }
}

void PlayFabMailboxService::EndClaim() {
    // Cleared before SortInbox raises its event, so listeners already see that no claim runs.
    readyToClaim.clear();
    claimCount = 0;
    SortInbox();
    Save();
}

void PlayFabMailboxService::DeleteMail(const std::string& itemInstanceId) {
    // The granted id is left alone: if the back end still holds the item, Join consumes it instead
    // of paying again.
    if (inboxLookup.erase(itemInstanceId) == 0) return;
    SortInbox();
    Save();
}

void PlayFabMailboxService::DeleteAll() {
    std::erase_if(inboxLookup,
                  [](const auto& e) { return e.second->IsRead() && e.second->IsClaimed(); });
    SortInbox();
    Save();
}

bool PlayFabMailboxService::Exists(const std::string& itemInstanceId) const {
    return inboxLookup.contains(itemInstanceId);
}

// The pointer goes into the catalogue vector and is valid only until that is refilled or cleared.
// Null also covers items hidden for this version.
const CatalogItemWithMetaData* PlayFabMailboxService::LoadItem(const std::string& itemId) const {
    auto it = std::find_if(catalog.begin(), catalog.end(),
                           [&](const auto& c) { return c.itemId == itemId; });
    return it == catalog.end() ? nullptr : &*it;
}

const CatalogItemWithMetaData* PlayFabMailboxService::LoadItem(
    const platform::ItemInstance& instance) const {
    return LoadItem(instance.itemId);
}

void PlayFabMailboxService::Reset() {
    // Makes the answers still under way stale, so they cannot fill the containers emptied here.
    ++generation_;
    State = Status::None;
    inboxLookup.clear();
    grantedIds.clear();
    readyToClaim.clear();
    claimCount = 0;
    inbox.reset();
    catalog.clear();
    catalogLoaded = false;
    // Emptied without raising OnInboxUpdated, and the saved record is not touched.
    if (OrderedInbox) OrderedInbox->clear();
}

void PlayFabMailboxService::Save() const {
    auto save = std::make_shared<MailboxSave>();
    for (const auto& [id, mail] : inboxLookup) save->InboxLookup[id] = platform::Object(mail);
    save->GrantedIds.assign(grantedIds.begin(), grantedIds.end());
    DataManager::Enqueue(StaticKey, platform::Object(save));
}

void PlayFabMailboxService::Failed(const platform::BackendError& error) {
    PlayFabManager::Log("Mail service failed: " + error.Report(), true);
    // The mails already loaded stay usable; the next completed Join sets the state back to Loaded.
    State = Status::Failed;
}

bool PlayFabMailboxService::WriteNow() {
    std::vector<std::string> keys;
    // Takes all queued keys, not just the mailbox's, since the records changed by the rewards are
    // not known here.
    for (const auto& [key, data] : DataManager::Queue()) keys.push_back(key);
    return DataManager::CommitTogether(keys);
}

}  // namespace dusk::play_fab
