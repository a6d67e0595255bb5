#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/FormatError.h"
#include "platform/store/StoreCatalogue.h"

namespace dusk::platform {
namespace {

// One product around the given payout and price, as a catalogue file holds it.
std::string Catalogue(const std::string& id, const std::string& price, const std::string& payout) {
    return R"({"products":[{"id":")" + id + R"(","type":"consumable","title":"Pack","price":")" +
           price + R"(","currency":"EUR","payouts":[)" + payout + "]}]}";
}

TEST(StoreCatalogue, ReadsProductsMetadataAndPayouts) {
    auto cat = StoreCatalogue::FromJson(R"({"products":[
        {"id":"blood_80","type":"consumable","title":"80 Blood","price":"0.99","currency":"EUR",
         "payouts":[{"kind":"currency","subtype":"blood","quantity":80}]},
        {"id":"remove_ads","type":"non_consumable","title":"No Ads","price":"4.99",
         "currency":"USD","payouts":[{"kind":"other","subtype":"remove_ads","quantity":1}]}]})");
    ASSERT_EQ(cat.Products().size(), 2u);
    const CatalogueProduct* blood = cat.Find("blood_80");
    ASSERT_NE(blood, nullptr);
    EXPECT_EQ(blood->product.title, "80 Blood");
    EXPECT_EQ(blood->product.type, ProductType::Consumable);
    EXPECT_EQ(blood->product.price, Decimal::Parse("0.99"));
    EXPECT_EQ(blood->product.isoCurrency, "EUR");
    EXPECT_EQ(blood->payouts, (std::vector<StorePayout>{{PayoutKind::Currency, "blood", 80, ""}}));
    EXPECT_EQ(cat.Find("remove_ads")->product.type, ProductType::NonConsumable);
    EXPECT_EQ(cat.Find("blood_500"), nullptr);
}

struct RefusalCase {
    const char* name;
    std::string id;
    std::string price;
    std::string payout;
    bool refused;
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class StoreCatalogueCheck : public testing::TestWithParam<RefusalCase> {};

TEST_P(StoreCatalogueCheck, RefusesOnlyProductsThatWouldPayWrongly) {
    const RefusalCase& c = GetParam();
    std::vector<std::string> refused;
    auto cat = StoreCatalogue::FromJson(Catalogue(c.id, c.price, c.payout), &refused);
    EXPECT_EQ(cat.Find(c.id) == nullptr, c.refused);
    EXPECT_EQ(refused, c.refused ? std::vector<std::string>{c.id} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Products, StoreCatalogueCheck,
    testing::Values(RefusalCase{"GoodPack", "pack", "4.99",
                                R"({"kind":"currency","subtype":"blood","quantity":80})", false},
                    RefusalCase{"PriceNotANumber", "pack", "4,99", "", true},
                    RefusalCase{"PriceNegative", "pack", "-1.00", "", true},
                    RefusalCase{"PriceEmpty", "pack", "", "", true},
                    RefusalCase{"RankWhole", "pack", "1.99",
                                R"({"kind":"item","subtype":"staff","quantity":1,"data":"3"})",
                                false},
                    RefusalCase{"RankFraction", "pack", "1.99",
                                R"({"kind":"item","subtype":"staff","quantity":1,"data":"3.5"})",
                                true},
                    RefusalCase{"RankMissing", "pack", "1.99",
                                R"({"kind":"item","subtype":"hood","quantity":1})", true},
                    RefusalCase{"ChestKnown", "pack", "1.99",
                                R"({"kind":"item","subtype":"chest_huge","quantity":1})", false},
                    RefusalCase{"ChestUnknown", "pack", "1.99",
                                R"({"kind":"item","subtype":"chest_giant","quantity":1})", true},
                    RefusalCase{"UnknownKind", "pack", "1.99",
                                R"({"kind":"gift","subtype":"blood","quantity":1})", true},
                    RefusalCase{"PiggyBankCurrency", "com.game.piggy_bank", "2.99",
                                R"({"kind":"currency","subtype":"blood","quantity":300})", true},
                    RefusalCase{"PiggyBankNoPayout", "com.game.piggy_bank", "2.99", "", false},
                    RefusalCase{"PassItem", "didozo_pass_a", "9.99",
                                R"({"kind":"item","subtype":"chest_big","quantity":1})", true},
                    RefusalCase{"PassOther", "didozo_pass_a", "9.99",
                                R"({"kind":"other","subtype":"remove_ads","quantity":1})", false}),
    [](const testing::TestParamInfo<RefusalCase>& c) { return std::string(c.param.name); });

TEST(StoreCatalogue, ARefusedProductLeavesTheOthersAndADuplicateIsRefused) {
    std::vector<std::string> refused;
    auto cat = StoreCatalogue::FromJson(R"({"products":[
        {"id":"a","type":"consumable","title":"A","price":"1.00","currency":"EUR"},
        {"id":"b","type":"consumable","title":"B","price":"x","currency":"EUR"},
        {"id":"a","type":"consumable","title":"A again","price":"2.00","currency":"EUR"},
        {"id":"c","type":"consumable","title":"C","price":"3.00","currency":"euro"},
        {"title":"no id"}]})",
                                        &refused);
    ASSERT_EQ(cat.Products().size(), 1u);
    EXPECT_EQ(cat.Find("a")->product.title, "A");
    EXPECT_EQ(refused, (std::vector<std::string>{"b", "a", "c", "#4"}));
}

TEST(StoreCatalogue, AFileThatDoesNotReadSellsNothing) {
    EXPECT_THROW(StoreCatalogue::FromJson("{\"products\":"), FormatError);
    EXPECT_THROW(StoreCatalogue::FromJson("[]"), FormatError);
    auto dir = std::filesystem::temp_directory_path() / "dusk_store_catalogue_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bad.json") << "not json";
    EXPECT_TRUE(StoreCatalogue::Load(dir / "bad.json").Products().empty());
    EXPECT_TRUE(StoreCatalogue::Load(dir / "missing.json").Products().empty());
    std::filesystem::remove_all(dir);
}

TEST(StoreCatalogue, PriceTextPutsTheSignBeforeTheAmount) {
    StoreProduct p;
    p.price = Decimal::Parse("4.99");
    for (auto [code, text] : {std::pair{"EUR", "\u20ac4.99"}, std::pair{"USD", "$4.99"},
                              std::pair{"GBP", "\u00a34.99"}, std::pair{"CHF", "CHF 4.99"}}) {
        p.isoCurrency = code;
        EXPECT_EQ(PriceText(p), text) << code;
    }
}

}  // namespace
}  // namespace dusk::platform
