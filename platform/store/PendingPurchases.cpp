#include "platform/store/PendingPurchases.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/backend/DeviceId.h"

namespace dusk::platform {

std::string SignReceipt(std::string_view key, std::string_view transactionId,
                        std::string_view productId) {
    // The separator keeps ("ab","c") and ("a","bc") apart.
    std::string message = std::string(transactionId) + '\n' + std::string(productId);
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length))
        throw std::runtime_error("cannot sign the receipt");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kDigits[mac[i] >> 4]);
        out.push_back(kDigits[mac[i] & 15]);
    }
    return out;
}

bool ReceiptValid(std::string_view key, const StoreCompletion& completion) {
    const std::string expected = SignReceipt(key, completion.transactionId, completion.productId);
    return completion.receipt.size() == expected.size() &&
           CRYPTO_memcmp(completion.receipt.data(), expected.data(), expected.size()) == 0;
}

PendingPurchases::PendingPurchases(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        const auto bytes = ReadFileBytes(file_, 1 << 20);
        const auto root = json::detail::Parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        std::vector<StoreCompletion> list;
        for (const auto& j : root.at("pending"))
            list.push_back({j.at("transactionId").get<std::string>(),
                            j.at("productId").get<std::string>(),
                            j.at("receipt").get<std::string>()});
        std::vector<std::string> credited;
        if (root.contains("credited"))
            for (const auto& j : root.at("credited")) credited.push_back(j.get<std::string>());
        pending_ = std::move(list);
        credited_ = std::move(credited);
    } catch (const std::exception& e) {
        const std::filesystem::path bad = file_.string() + ".bad";
        std::filesystem::rename(file_, bad, ec);
        engine::Log::Error("Store: the pending purchases {} do not read ({}); set aside as {}",
                           file_.string(), e.what(), bad.string());
    }
}

void PendingPurchases::Save(const std::vector<StoreCompletion>& list,
                            const std::vector<std::string>& credited) const {
    nlohmann::ordered_json root;
    root["pending"] = nlohmann::ordered_json::array();
    for (const auto& c : list)
        root["pending"].push_back({{"transactionId", c.transactionId},
                                   {"productId", c.productId},
                                   {"receipt", c.receipt}});
    root["credited"] = credited;
    WriteFileAtomically(file_, root.dump());
}

StoreCompletion PendingPurchases::Add(const std::string& productId, std::string_view key) {
    StoreCompletion c;
    c.transactionId = RandomHex(16);
    c.productId = productId;
    c.receipt = SignReceipt(key, c.transactionId, productId);
    auto list = pending_;
    list.push_back(c);
    Save(list, credited_);
    pending_ = std::move(list);
    return c;
}

void PendingPurchases::Finish(const std::string& transactionId) {
    auto list = pending_;
    auto end = std::remove_if(list.begin(), list.end(), [&](const StoreCompletion& c) {
        return c.transactionId == transactionId;
    });
    if (end == list.end()) return;
    list.erase(end, list.end());
    Save(list, credited_);
    pending_ = std::move(list);
}

void PendingPurchases::MarkCredited(const std::string& transactionId) {
    if (Credited(transactionId)) return;
    auto credited = credited_;
    credited.push_back(transactionId);
    Save(pending_, credited);
    credited_ = std::move(credited);
}

bool PendingPurchases::Credited(const std::string& transactionId) const {
    return std::find(credited_.begin(), credited_.end(), transactionId) != credited_.end();
}

}  // namespace dusk::platform
