#pragma once
// The game back end: player accounts, statistics, entity files and player events. Every call
// answers on a later frame (never inside the call) with a value or an error code; an error's
// report never holds a credential. The embedded default (EmbeddedBackend.h) runs inside the
// game on an SQLite file; another service can be installed in its place.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Values.h"
#include "platform/app/Operation.h"

namespace dusk::platform {

// Error codes of the back end. The retryable ones are those the game retries on.
namespace backend_code {
inline constexpr int kInvalidRequest = 1000;
inline constexpr int kNotLoggedIn = 1001;
inline constexpr int kNotAllowed = 1002;     // another player's entity, a used code
inline constexpr int kSignInRefused = 1003;  // a sign-in code that is unknown or spent
inline constexpr int kTooLarge = 1004;
inline constexpr int kServiceUnavailable = 1123;
inline constexpr int kDownstreamUnavailable = 1127;
inline constexpr int kConcurrentEdit = 1133;
inline constexpr int kRateLimited = 1199;
inline constexpr int kDataRateExceeded = 1287;
inline constexpr int kConcurrentRequests = 1342;
inline constexpr int kFileOperationPending = 1350;  // an upload of the file was begun, not ended
inline constexpr int kNoPendingUpload = 1351;
inline constexpr int kStaleUpload = 1352;  // the file changed after the copy the upload began from
inline constexpr int kStorageFailed = 1500;
inline constexpr int kStorageFull = 1501;  // the disk holding the back end's data is full
inline constexpr int kStorageBusy = 1502;  // another program holds the back end's data
}  // namespace backend_code

struct BackendError {
    int code = 0;
    std::string message;
    // "<code>: <message>", what the game logs.
    std::string Report() const;
};

struct Done {};

template <class T>
struct BackendResult {
    std::optional<T> value;
    BackendError error;
    bool ok() const { return value.has_value(); }
};

template <class T>
using BackendCall = Operation<BackendResult<T>>;

struct EntityKey {
    std::string id;
    std::string type;
};

// What a login answers. `sessionTicket` and `entityToken` are secrets: never log them.
struct LoginResult {
    std::string playerId;
    std::string sessionTicket;
    EntityKey entity;
    std::string entityToken;
    DateTime tokenExpiration;
    DateTime created;  // the account's creation (account info)
    bool newlyCreated = false;
};

// What a login asks for besides the account.
struct InfoRequest {
    bool accountInfo = true;
};

struct DeviceLogin {
    std::string deviceId;  // the install secret: never logged
    std::string deviceModel;
    std::string os;
};

struct LoginOptions {
    std::string titleId;
    bool createAccount = true;
    InfoRequest info;
};

struct FileInfo {
    std::string name;
    std::string downloadAddress;
    DateTime lastModified;  // UTC
    int64_t size = 0;
};

struct UploadDetail {
    std::string name;
    std::string uploadAddress;
};

// An item of the player's back-end inventory (a mail is one whose item id holds "mailbox").
struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    std::string catalogVersion;
    std::optional<DateTime> purchaseDate;  // the grant time
};

// The virtual currencies of a bundle, by currency code.
using CurrencyAmounts = std::map<std::string, uint32_t>;

struct CatalogContainer {
    std::optional<CurrencyAmounts> virtualCurrencyContents;
    std::optional<std::vector<std::string>> itemContents;  // catalogue item ids
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string description;
    std::vector<std::string> tags;
    std::string customData;  // a JSON text, may be empty
    std::optional<CurrencyAmounts> bundleVirtualCurrencies;
    std::optional<CatalogContainer> container;
};

// The end of a file transfer (a download or an upload to an address the back end gave).
struct TransferResult {
    bool ok = false;
    std::vector<uint8_t> body;
    std::string error;
};

class GameBackend {
  public:
    virtual ~GameBackend() = default;

    // Logs in with the install secret; makes the account when missing and asked to.
    virtual BackendCall<LoginResult> LoginWithDevice(const DeviceLogin& device,
                                                     const LoginOptions& options) = 0;
    // Logs in with a single-use code of the platform sign-in (PlatformSignIn.h).
    virtual BackendCall<LoginResult> LoginWithSignInCode(const std::string& code,
                                                         const LoginOptions& options) = 0;
    virtual bool IsLoggedIn() const = 0;
    // Forgets the session; the next call needs a new login.
    virtual void ForgetCredentials() = 0;
    // What the back end did to the player's stored data since last asked (a damaged database
    // moved aside), in words; empty when nothing.
    virtual std::string TakeStorageNotice() { return {}; }

    virtual BackendCall<Done> UpdateStatistic(const std::string& name, int32_t value) = 0;
    // The logged-in entity's files, by name.
    virtual BackendCall<std::vector<FileInfo>> GetFiles(const EntityKey& entity) = 0;
    // Begins uploads of `names`; fails kFileOperationPending while one of them is still begun.
    virtual BackendCall<std::vector<UploadDetail>> BeginUpload(
        const EntityKey& entity, const std::vector<std::string>& names) = 0;
    // Makes the bytes put to the upload addresses the files' content, unless one of the files
    // was changed after `base`, the modified time of the copy the upload was made from (Min:
    // none): then kStaleUpload, so two data folders on one account never overwrite each other
    // unseen. Answers the files' new modified time, the base of the next upload.
    virtual BackendCall<DateTime> FinalizeUpload(const EntityKey& entity,
                                                 const std::vector<std::string>& names,
                                                 DateTime base) = 0;
    virtual BackendCall<Done> AbortUpload(const EntityKey& entity,
                                          const std::vector<std::string>& names) = 0;
    virtual BackendCall<Done> WritePlayerEvent(const std::string& name,
                                               const std::string& body) = 0;

    // Removes the logged-in player's account for good: its sign-in records, statistics, files,
    // events and inventory; the session ends with it. Another device on the account finds
    // itself logged out and its next login makes a new account.
    virtual BackendCall<Done> DeleteAccount() = 0;
    // The logged-in player's inventory.
    virtual BackendCall<std::vector<ItemInstance>> GetUserInventory() = 0;
    // The items of one catalogue version.
    virtual BackendCall<std::vector<CatalogItem>> GetCatalogItems(const std::string& version) = 0;
    // Opens a container of the player's inventory: the instance is consumed (its contents are
    // the server's to grant). Fails kNotAllowed for an instance the player does not hold.
    virtual BackendCall<Done> UnlockContainerInstance(const std::string& catalogVersion,
                                                      const std::string& instanceId) = 0;

    // Transfers to and from the addresses of this back end's own scheme.
    virtual bool OwnsAddress(std::string_view address) const = 0;
    virtual Operation<TransferResult> Download(const std::string& address) = 0;
    virtual Operation<TransferResult> Upload(const std::string& address,
                                             std::vector<uint8_t> bytes) = 0;

    // The service: the embedded default unless another was installed.
    static GameBackend& Instance();
    // Replaces the service (null: back to the default) until the next process reset.
    static void Install(std::shared_ptr<GameBackend> service);
};

// A GET of a file address: the back end's own scheme, or https with its certificate checked;
// anything else fails at once (on a later frame).
Operation<TransferResult> TransferGet(const std::string& address);
// A PUT of `bytes` to an upload address, on the same terms.
Operation<TransferResult> TransferPut(const std::string& address, std::vector<uint8_t> bytes);

// UTC now as a date-time of the save stream.
DateTime UtcNowDateTime();

}  // namespace dusk::platform
