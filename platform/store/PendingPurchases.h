#pragma once
// The local store's completions the game has not finished yet. A completion carries a new
// transaction id and a receipt signed with the install's store key; it stays in the file
// (written atomically) until the game finishes it, so a completion cut short by a crash or a
// destroyed entry comes again at the next start. The same file keeps the ids the game has
// credited, so a completion that comes again after it was paid is only finished. A file that
// does not read is set aside as <file>.bad, with an error, and both lists start empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dusk::platform {

struct StoreCompletion {
    std::string transactionId;
    std::string productId;
    std::string receipt;
    bool operator==(const StoreCompletion&) const = default;
};

// HMAC-SHA256 of the transaction and product ids under `key`, as hex.
std::string SignReceipt(std::string_view key, std::string_view transactionId,
                        std::string_view productId);
// True when the completion's receipt is the one `key` signs (compared in constant time).
bool ReceiptValid(std::string_view key, const StoreCompletion& completion);

class PendingPurchases {
  public:
    explicit PendingPurchases(std::filesystem::path file);

    // A new completion of `productId`, on disk before it returns. Throws std::runtime_error
    // when the write fails (nothing is then pending and nothing should be paid).
    StoreCompletion Add(const std::string& productId, std::string_view key);
    // The game has paid it (or had already): it leaves the file. Unknown ids are ignored.
    // Throws std::runtime_error when the write fails (it then stays pending).
    void Finish(const std::string& transactionId);
    const std::vector<StoreCompletion>& Pending() const { return pending_; }

    // The game is about to pay the transaction: on disk before it returns, so a crash after
    // this never pays it twice. Throws std::runtime_error when the write fails.
    void MarkCredited(const std::string& transactionId);
    bool Credited(const std::string& transactionId) const;

  private:
    void Save(const std::vector<StoreCompletion>& list,
              const std::vector<std::string>& credited) const;
    std::filesystem::path file_;
    std::vector<StoreCompletion> pending_;
    std::vector<std::string> credited_;
};

}  // namespace dusk::platform
