#pragma once
// The mailbox: after each login it loads the player's back-end inventory and the catalogue
// "test", turns new mail items into mails kept under the save key "mailbox", orders them for
// the views, and marks them read, claims and deletes them.
//
// A claim pays once: the rewards and the mail's id (among the granted ones) are written to disk
// before the back end is asked to consume the mail, so a game killed at any step neither loses
// the mail nor pays it twice; a delivered mail whose id is already granted is consumed without
// paying again.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "engine/Event.h"
#include "online/MailboxItem.h"
#include "platform/backend/GameBackend.h"

namespace dusk::play_fab {

class PlayFabMailboxService : public IDataProvider,
                              public std::enable_shared_from_this<PlayFabMailboxService> {
  public:
    enum class Status { None = 0, Loading = 1, Loaded = 2, Failed = 3 };
    static constexpr const char* StaticKey = "mailbox";
    static constexpr const char* kCatalogVersion = "test";
    std::string Key() const override { return StaticKey; }

    std::vector<CatalogItemWithMetaData> catalog;
    bool catalogLoaded = false;
    int claimCount = 0;
    std::map<std::string, std::shared_ptr<MailboxItem>> inboxLookup;
    std::optional<std::vector<platform::ItemInstance>> inbox;
    std::set<std::string> readyToClaim;
    // Paid mails whose container the back end may still hold (saved with the mails).
    std::set<std::string> grantedIds;
    engine::Event<> OnInboxUpdated;
    std::optional<std::vector<std::shared_ptr<MailboxItem>>> OrderedInbox;
    Status State = Status::None;

    bool Initialized() const { return State == Status::Loaded || State == Status::Failed; }
    // Mails not both read and claimed.
    int NotificationCount() const;
    // Some mail is unclaimed and has rewards.
    bool ReadyToClaim() const;
    // The first mail of the order, or null.
    std::shared_ptr<MailboxItem> Next() const;

    void LoadMailbox();
    void UpdateInbox();
    void ReadMail(const std::string& itemInstanceId);
    void ClaimMail(const std::shared_ptr<MailboxItem>& item);
    void ClaimAll();
    void DeleteMail(const std::string& itemInstanceId);
    void DeleteAll();
    bool Exists(const std::string& itemInstanceId) const;
    const CatalogItemWithMetaData* LoadItem(const std::string& itemId) const;
    const CatalogItemWithMetaData* LoadItem(const platform::ItemInstance& instance) const;
    void Reset();
    void Save() const;
    void SortInbox();
    bool ClaimRunning() const { return claimCount != 0 || !readyToClaim.empty(); }

  private:
    bool TryStartClaim(int count);
    void Claim(const std::vector<std::shared_ptr<MailboxItem>>& mails);
    // The back end consumes the paid mails; the claim ends with the last answer.
    void Consume(const std::vector<std::shared_ptr<MailboxItem>>& mails);
    void EndClaim();
    void OnInventory(std::vector<platform::ItemInstance> items);
    void OnCatalog(const std::vector<platform::CatalogItem>& items);
    void Join();
    void Failed(const platform::BackendError& error);
    // Writes the records the claim changed (the payment and the granted ids) as one commit,
    // before the back end hears of it. False when they are not on disk.
    static bool WriteNow();

    uint64_t generation_ = 0;  // Reset starts a new one; older answers are dropped
};
DUSK_SAVE_PROVIDER(PlayFabMailboxService, MailboxSave)

}  // namespace dusk::play_fab
