#include "platform/store/StoreCatalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "platform/FormatError.h"
#include "platform/Json.h"

namespace dusk::platform {

namespace {

constexpr std::array kChests{"chest_small",     "chest_medium",    "chest_big",        "chest_huge",
                             "chest_legendary", "chest_selection", "chest_extravagant"};
constexpr std::array kEquipment{"hood", "robe", "staff", "offhand"};

template <size_t N>
bool OneOf(const std::array<const char*, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool WholeNumber(std::string_view text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == start) return false;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool IsoCode(std::string_view code) {
    return code.size() == 3 && std::all_of(code.begin(), code.end(),
                                           [](unsigned char c) { return std::isupper(c) != 0; });
}

// The piggy bank and the pass pay through their own feature, never through store payouts.
bool FeaturePays(std::string_view id) {
    return id.ends_with("piggy_bank") || id.find("_pass_") != std::string_view::npos;
}

PayoutKind ReadKind(const std::string& name) {
    if (name == "other") return PayoutKind::Other;
    if (name == "currency") return PayoutKind::Currency;
    if (name == "item") return PayoutKind::Item;
    if (name == "resource") return PayoutKind::Resource;
    throw FormatError("unknown payout kind \"" + name + "\"");
}

ProductType ReadType(const std::string& name) {
    if (name == "consumable") return ProductType::Consumable;
    if (name == "non_consumable") return ProductType::NonConsumable;
    if (name == "subscription") return ProductType::Subscription;
    throw FormatError("unknown product type \"" + name + "\"");
}

// Throws FormatError naming what is wrong with the product.
CatalogueProduct ReadProduct(const nlohmann::ordered_json& j) {
    CatalogueProduct out;
    StoreProduct& p = out.product;
    p.id = j.at("id").get<std::string>();
    p.type = ReadType(j.at("type").get<std::string>());
    p.title = j.at("title").get<std::string>();
    std::string price = j.at("price").get<std::string>();
    try {
        p.price = Decimal::Parse(price);
    } catch (const FormatError&) {
        throw FormatError("bad price \"" + price + "\"");
    }
    if (p.price.negative) throw FormatError("bad price \"" + price + "\"");
    p.isoCurrency = j.at("currency").get<std::string>();
    if (!IsoCode(p.isoCurrency)) throw FormatError("bad currency code \"" + p.isoCurrency + "\"");
    for (const auto& pj : j.value("payouts", nlohmann::ordered_json::array())) {
        StorePayout pay;
        pay.kind = ReadKind(pj.at("kind").get<std::string>());
        pay.subtype = pj.value("subtype", std::string{});
        pay.quantity = pj.value("quantity", 0.0);
        pay.data = pj.value("data", std::string{});
        if (pay.kind == PayoutKind::Item && OneOf(kEquipment, pay.subtype) &&
            !WholeNumber(pay.data))
            throw FormatError("equipment rank \"" + pay.data + "\" is not a whole number");
        if (pay.kind == PayoutKind::Item && pay.subtype.starts_with("chest") &&
            !OneOf(kChests, pay.subtype))
            throw FormatError("chest payout \"" + pay.subtype + "\" names no chest");
        if ((pay.kind == PayoutKind::Currency || pay.kind == PayoutKind::Item) && FeaturePays(p.id))
            throw FormatError("a " +
                              std::string(pay.kind == PayoutKind::Item ? "item" : "currency") +
                              " payout on a product its feature pays");
        out.payouts.push_back(std::move(pay));
    }
    return out;
}

}  // namespace

StoreCatalogue StoreCatalogue::FromJson(std::string_view text, std::vector<std::string>* refused) {
    nlohmann::ordered_json root = json::detail::Parse(text);
    if (!root.is_object() || !root.contains("products") || !root["products"].is_array())
        throw FormatError("the catalogue has no product list");
    StoreCatalogue cat;
    size_t index = 0;
    for (const auto& pj : root["products"]) {
        std::string name = pj.is_object() && pj.contains("id") && pj["id"].is_string()
                               ? pj["id"].get<std::string>()
                               : "#" + std::to_string(index);
        ++index;
        try {
            CatalogueProduct product = ReadProduct(pj);
            if (cat.Find(product.product.id)) throw FormatError("listed twice");
            cat.products_.push_back(std::move(product));
        } catch (const std::exception& e) {
            engine::Log::Error("Store catalogue: product {} refused ({})", name, e.what());
            if (refused) refused->push_back(name);
        }
    }
    return cat;
}

StoreCatalogue StoreCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Store catalogue: {} does not open; nothing is for sale", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        return FromJson(text.str());
    } catch (const std::exception& e) {
        engine::Log::Error("Store catalogue: {} does not read ({}); nothing is for sale",
                           file.string(), e.what());
        return {};
    }
}

const CatalogueProduct* StoreCatalogue::Find(std::string_view id) const {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const CatalogueProduct& c) { return c.product.id == id; });
    return it == products_.end() ? nullptr : &*it;
}

std::string PriceText(const StoreProduct& product) {
    std::string amount = product.price.ToString();
    const std::string& code = product.isoCurrency;
    if (code == "EUR") return "\u20ac" + amount;
    if (code == "USD") return "$" + amount;
    if (code == "GBP") return "\u00a3" + amount;
    return code + " " + amount;
}

}  // namespace dusk::platform
