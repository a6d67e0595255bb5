/*
 * Builds mails from back-end item instances and pays out their rewards. The constructor copies the
 * instance's identity, then takes texts and rewards from the catalogue item, looking up container
 * contents in the catalogue passed in. Rewards are held as generic save-stream objects, so lookup
 * helpers recover the concrete type. Claims go through the registered payer, and TryClaim is the
 * entry that first checks it is ready.
 */
#include "online/MailboxItem.h"

#include <ctime>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/save/SaveProviders.h"
#include "engine/Log.h"
#include "online/IMailboxRewards.h"
#include "platform/Nrbf.h"

namespace dusk::play_fab {

namespace {

// Readable wherever a mailbox save is read, the cloud copy included.
[[maybe_unused]] const bool registered = [] {
    platform::nrbf::Register<MailboxItemCurrencyReward>();
    platform::nrbf::Register<MailboxSkinReward>();
    platform::nrbf::Register<MailboxChestReward>();
    platform::nrbf::Register<MailboxItem>();
    platform::nrbf::Register<MailboxDailyQuestItem>();
    platform::nrbf::Register<MailboxWeeklyQuestItem>();
    return true;
}();

std::string Describe(const MailboxItemReward& r) {
    if (const auto* c = dynamic_cast<const MailboxItemCurrencyReward*>(&r))
        return fmt::format("currency {} x{}", static_cast<int>(c->Currency), c->Value);
    if (const auto* s = dynamic_cast<const MailboxSkinReward*>(&r))
        return fmt::format("skin {} of slot {}", s->Id, static_cast<int>(s->Type));
    return "chest";
}

// The device's local time, as a local date-time of the save stream.
platform::DateTime LocalNow() {
    platform::DateTime now = platform::UtcNowDateTime();
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // Shifts UTC by the zone's offset: two hours east tm_gmtoff is 7200, so 7200 seconds' worth of
    // ticks are added.
    now.ticks += static_cast<int64_t>(local.tm_gmtoff) * platform::DateTime::kTicksPerSecond;
    now.kind = platform::DateTime::Kind::Local;
    return now;
}

void AddCurrencies(std::vector<platform::Object>& rewards,
                   const std::optional<platform::CurrencyAmounts>& amounts) {
    // An absent list adds nothing. Each entry becomes its own reward, so a currency in both the
    // bundle and the container appears twice.
    if (!amounts) return;
    for (const auto& [code, amount] : *amounts)
        rewards.emplace_back(
            std::make_shared<MailboxItemCurrencyReward>(CurrencyOfCode(code), amount));
}

}  // namespace

CurrencyType CurrencyOfCode(const std::string& code) {
    if (code == "SO") return CurrencyType::Souls;
    if (code == "BL") return CurrencyType::Blood;
    if (code == "HE") return CurrencyType::Hearts;
    if (code == "PU") return CurrencyType::Pumpkins;
    if (code == "CO") return CurrencyType::Cookies;
    // Every code not listed above, an unknown one included, pays as Nether.
    return CurrencyType::Nether;
}

bool MailboxItemReward::CanClaim() const {
    IMailboxRewards* payer = IMailboxRewards::Registered();
    return payer && payer->Ready();
}

// Pays only when CanClaim holds; on false nothing was paid and the claim can be tried again. The
// currency and skin Claim check that a payer exists, but not that it is ready.
bool MailboxItemReward::TryClaim() const {
    const bool can = CanClaim();
    if (can)
        Claim();
    else
        engine::Log::Error("[MailboxItem] cannot pay {} yet", Describe(*this));
    return can;
}

void MailboxItemCurrencyReward::Claim() const {
    if (IMailboxRewards* payer = IMailboxRewards::Registered()) payer->AddCurrency(Currency, Value);
}

void MailboxSkinReward::Claim() const {
    if (IMailboxRewards* payer = IMailboxRewards::Registered()) payer->AddSkin(Type, Id);
}

// Tries the concrete reward types in turn; null means the object holds none of them.
const MailboxItemReward* RewardOf(const platform::Object& o) {
    if (const auto* c = o.Get<MailboxItemCurrencyReward>()) return c;
    if (const auto* s = o.Get<MailboxSkinReward>()) return s;
    if (const auto* c = o.Get<MailboxChestReward>()) return c;
    return nullptr;
}

std::shared_ptr<MailboxItem> MailOf(const platform::Object& o) {
    if (auto m = o.Share<MailboxItem>()) return m;
    if (auto m = o.Share<MailboxDailyQuestItem>()) return m;
    if (auto m = o.Share<MailboxWeeklyQuestItem>()) return m;
    return nullptr;
}

CatalogItemWithMetaData PlayFabExtensions::WithMetaData(const platform::CatalogItem& item) {
    CatalogItemWithMetaData with;
    // Copies the catalogue fields into the base part and leaves MetaData at its default, which is
    // what an item without custom data returns.
    static_cast<platform::CatalogItem&>(with) = item;
    if (item.customData.empty()) return with;
    // Text that is not JSON throws here and a wrong shape throws below, but a missing
    // MIN_APP_VERSION is accepted.
    const nlohmann::json data = nlohmann::json::parse(item.customData);
    if (!data.is_object()) throw std::runtime_error("custom data is not an object");
    if (const auto v = data.find("MIN_APP_VERSION"); v != data.end()) {
        if (!v->is_number()) throw std::runtime_error("MIN_APP_VERSION is not a number");
        with.MetaData.MIN_APP_VERSION = v->get<double>();
    }
    return with;
}

MailboxItem::MailboxItem(const platform::CatalogItem* item, const platform::ItemInstance& instance,
                         const std::vector<CatalogItemWithMetaData>& catalog)
    : catalogVersion(instance.catalogVersion),
      itemId(instance.itemId),
      itemInstanceId(instance.itemInstanceId),
      date(instance.purchaseDate ? *instance.purchaseDate : LocalNow()) {
    // Without a catalogue item the mail keeps only its ids, version and date, and gets no rewards.
    if (!item) return;
    description = item->description;
    text1 = item->displayName;
    for (size_t i = 0; i < item->tags.size(); ++i) text2 += (i ? "," : "") + item->tags[i];
    if (item->bundleVirtualCurrencies) AddCurrencies(rewards, item->bundleVirtualCurrencies);
    if (!item->container) return;
    AddCurrencies(rewards, item->container->virtualCurrencyContents);
    // A container may lack currencies, but a missing contents list throws; an empty list is
    // accepted and adds no skins.
    if (!item->container->itemContents)
        throw std::runtime_error(itemId + ": a container without an item contents list");
    for (const std::string& id : *item->container->itemContents) {
        const auto content = std::find_if(catalog.begin(), catalog.end(),
                                          [&](const auto& c) { return c.itemId == id; });
        if (content == catalog.end())
            throw std::runtime_error(itemId + ": the catalogue has no item " + id);
        // Checked after the lookup, so an unknown id throws whatever its class, while a known item
        // of another class is passed over.
        if (content->itemClass != "NecromancerSkin") continue;
        try {
            const nlohmann::json skin = nlohmann::json::parse(content->customData);
            rewards.emplace_back(std::make_shared<MailboxSkinReward>(
                skin.at("Id").get<int32_t>(),
                static_cast<EquipmentType>(skin.at("Type").get<int32_t>())));
        } catch (const nlohmann::json::exception& e) {
            // Rethrown with the ids of the mail and the skin, which the parser's message lacks.
            // The whole construction fails, so no mail with only part of its rewards is left.
            throw std::runtime_error(itemId + ": unreadable skin " + id + ": " + e.what());
        }
    }
}

}  // namespace dusk::play_fab
