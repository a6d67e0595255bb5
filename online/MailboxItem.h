#pragma once
// The mails of the mailbox as the game keeps them: one record per back-end mail item, with the
// texts of its catalogue entry and the rewards its bundle and container hold, and the save
// record under "mailbox". Rewards pay through the registered IMailboxRewards.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveFile.h"
#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"
#include "platform/Object.h"
#include "platform/Record.h"
#include "platform/Values.h"
#include "platform/backend/GameBackend.h"

namespace dusk::play_fab {

enum class MailboxRewardType : int32_t { None = 0, Currency = 1, Chest = 2, Skin = 3 };
DUSK_ENUM(MailboxRewardType, "Quillmoss.PlayFab.MailboxRewardType", None, Currency, Chest, Skin)

// "NE" Nether, "SO" Souls, "BL" Blood, "HE" Hearts, "PU" Pumpkins, "CO" Cookies; any other
// code pays Nether.
CurrencyType CurrencyOfCode(const std::string& code);

struct MailboxItemReward {
    MailboxRewardType RewardType = MailboxRewardType::None;

    virtual ~MailboxItemReward() = default;
    // The wallet takes rewards now.
    virtual bool CanClaim() const;
    // Claim when it can, else log the reward as an error; answers CanClaim.
    virtual bool TryClaim() const;
    virtual void Claim() const = 0;
    bool operator==(const MailboxItemReward&) const = default;
};

struct MailboxItemCurrencyReward : MailboxItemReward {
    CurrencyType Currency = CurrencyType::Nether;
    uint32_t Value = 0;
    MailboxItemCurrencyReward() { RewardType = MailboxRewardType::Currency; }
    MailboxItemCurrencyReward(CurrencyType c, uint32_t v) : MailboxItemCurrencyReward() {
        Currency = c;
        Value = v;
    }
    void Claim() const override;
    bool operator==(const MailboxItemCurrencyReward&) const = default;
};
DUSK_RECORD(MailboxItemCurrencyReward, "Quillmoss.PlayFab.MailboxItemCurrencyReward", (),
            (Currency, Value, RewardType))

struct MailboxSkinReward : MailboxItemReward {
    int32_t Id = 0;
    EquipmentType Type = EquipmentType::Head;
    MailboxSkinReward() { RewardType = MailboxRewardType::Skin; }
    MailboxSkinReward(int32_t id, EquipmentType type) : MailboxSkinReward() {
        Id = id;
        Type = type;
    }
    void Claim() const override;
    bool operator==(const MailboxSkinReward&) const = default;
};
DUSK_RECORD(MailboxSkinReward, "Quillmoss.PlayFab.MailboxSkinReward", (), (Id, Type, RewardType))

struct MailboxChestReward : MailboxItemReward {
    MailboxChestReward() { RewardType = MailboxRewardType::Chest; }
    void Claim() const override {}
    bool operator==(const MailboxChestReward&) const = default;
};
DUSK_RECORD(MailboxChestReward, "Quillmoss.PlayFab.MailboxChestReward", (), (RewardType))

// A stored reward: one of the three reward records; null for anything else.
const MailboxItemReward* RewardOf(const platform::Object& o);

// What the catalogue's custom data of a mail says.
struct CatalogMetadata {
    double MIN_APP_VERSION = 0;
};
struct CatalogItemWithMetaData : platform::CatalogItem {
    CatalogMetadata MetaData;
};
struct NecromancerSkin {
    int32_t Id = 0;
    EquipmentType Type = EquipmentType::Head;
};

namespace PlayFabExtensions {
// The item with its custom data read; throws for custom data that is not a JSON object with a
// numeric "MIN_APP_VERSION" (when it has one).
CatalogItemWithMetaData WithMetaData(const platform::CatalogItem& item);
}  // namespace PlayFabExtensions

class IMailboxItem {
  public:
    virtual ~IMailboxItem() = default;
    virtual const std::string& CatalogVersion() const = 0;
    virtual const std::vector<platform::Object>& Rewards() const = 0;
    virtual platform::DateTime Date() const = 0;
    virtual const std::string& Description() const = 0;
    virtual bool HasRewards() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual bool IsRead() const = 0;
    virtual const std::string& ItemId() const = 0;
    virtual const std::string& ItemInstanceId() const = 0;
    virtual const std::string& Text1() const = 0;
    virtual const std::string& Text2() const = 0;
    virtual void SetAsClaimed() = 0;
    virtual void SetAsRead() = 0;
};

struct MailboxItem : IMailboxItem {
    std::string catalogVersion;
    std::vector<platform::Object> rewards;
    std::string description;
    std::string itemId;
    std::string itemInstanceId;
    std::string text1;
    std::string text2;
    bool isClaimed = false;
    bool isRead = false;
    platform::DateTime date;  // stored as the property "Date"

    MailboxItem() = default;
    // From the catalogue entry (none: an empty mail) and the inventory instance; `catalog`
    // finds the skins a container names. Throws std::runtime_error for a container without an
    // item-contents list, a content id the catalogue lacks or unreadable skin data.
    MailboxItem(const platform::CatalogItem* item, const platform::ItemInstance& instance,
                const std::vector<CatalogItemWithMetaData>& catalog);

    const std::string& CatalogVersion() const override { return catalogVersion; }
    const std::vector<platform::Object>& Rewards() const override { return rewards; }
    platform::DateTime Date() const override { return date; }
    const std::string& Description() const override { return description; }
    bool HasRewards() const override { return !rewards.empty(); }
    bool IsClaimed() const override { return isClaimed; }
    bool IsRead() const override { return isRead; }
    const std::string& ItemId() const override { return itemId; }
    const std::string& ItemInstanceId() const override { return itemInstanceId; }
    const std::string& Text1() const override { return text1; }
    const std::string& Text2() const override { return text2; }
    void SetAsClaimed() override { isClaimed = true; }
    void SetAsRead() override { isRead = true; }
    bool operator==(const MailboxItem&) const = default;
};
DUSK_RECORD(MailboxItem, "Quillmoss.PlayFab.MailboxItem", (),
            (catalogVersion, rewards, description, itemId, itemInstanceId, text1, text2, isClaimed,
             isRead, date))
DUSK_STORED_NAMES(MailboxItem, "date", "<Date>k__BackingField")

struct MailboxDailyQuestItem : MailboxItem {
    using MailboxItem::MailboxItem;
    bool operator==(const MailboxDailyQuestItem&) const = default;
};
DUSK_RECORD(MailboxDailyQuestItem, "Quillmoss.PlayFab.MailboxDailyQuestItem", (MailboxItem), ())

struct MailboxWeeklyQuestItem : MailboxItem {
    using MailboxItem::MailboxItem;
    bool operator==(const MailboxWeeklyQuestItem&) const = default;
};
DUSK_RECORD(MailboxWeeklyQuestItem, "Quillmoss.PlayFab.MailboxWeeklyQuestItem", (MailboxItem), ())

// The stored mail of an inbox entry; null for anything else.
std::shared_ptr<MailboxItem> MailOf(const platform::Object& o);

// The record under "mailbox". `GrantedIds`: mails already paid whose container the back end
// may still hold; the next answer consumes it without paying again.
struct MailboxSave : SaveFile {
    platform::Dictionary<std::string, platform::Object> InboxLookup;
    std::vector<std::string> GrantedIds;
    bool operator==(const MailboxSave&) const = default;
};
DUSK_RECORD(MailboxSave, "Quillmoss.PlayFab.MailboxSave", (SaveFile), (InboxLookup, GrantedIds))

}  // namespace dusk::play_fab
