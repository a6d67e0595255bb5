// The shop page's title, gift strip and list one below the other, and the labels of its
// entries: a price in kuna shows both kuna and euro, the catalogue's
// value badge shows the bundle's value or hides, and a change of language translates the
// titles and badges again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/localization/Localization.h"
#include "platform/store/Store.h"
#include "platform/store/StoreCatalogue.h"
#include "platform/store/StorePurchaseButton.h"
#include "shop/ShopItemView.h"
#include "tests/ui/home_fixture.h"

namespace dusk::test {
namespace {

// The children of this list are the monthly packs' entries, which the tests pick by position.
constexpr const char* kMonthly =
    "HomeCanvas/Pages/Content/ShopPage/Scroll/Content/MonthlyPacks/Body/List";

class ShopItemLabelsTest : public HomeTest {
  protected:
    // Language and store are reached through static calls and outlast a test, so both are put back
    // here. A language left at German would break the next test that expects "Luxury Pack".
    void TearDown() override {
        platform::Localization::SetCurrentLanguage("English");
        platform::Store::Install(nullptr);
        HomeTest::TearDown();
    }
    // A store selling one product at that price, and an entry for it with its own price label.
    engine::ui::Label& PricedEntry(const std::string& currency, const std::string& price) {
        // The price and currency are pasted into the JSON as they are, so neither may contain a
        // quote or backslash. The price is a JSON string, which keeps its digits exactly as
        // written.
        platform::Store::Install(std::make_shared<platform::Store>(
            dir / "store.ledger",
            platform::StoreCatalogue::FromJson(
                R"({"products":[{"id":"com.quillmoss.duskbinder.royal_blood","type":"consumable",
                    "title":"Royal Blood","price":")" +
                price + R"(","currency":")" + currency +
                R"(","payouts":[{"kind":"currency","subtype":"blood","quantity":2500}]}]})"),
            dir / "store.pending"));
        engine::SceneObject& o = engine::Scenes::Active()->CreateObject("Entry");
        // The entry stays inactive while its components are added and wired, so it first becomes
        // active with its product id and label in place.
        o.SetActive(false);
        o.AddComponent<engine::ui::Button>();
        auto& store = o.AddComponent<platform::StorePurchaseButton>();
        store.productId = "com.quillmoss.duskbinder.royal_blood";
        engine::ui::Label& label = o.CreateChild("Price").AddComponent<engine::ui::Label>();
        store.priceLabel = &label;
        // The store button and the shop entry share this one label, so the text returned is what
        // is left after both have had their turn.
        o.AddComponent<ShopItemView>().PriceText = &label;
        o.SetActive(true);
        // Gives the components frames to fill the label before its text is read.
        RunFrames(2);
        return label;
    }
    // The index is the position in the list, and the entry there must hold a ShopItemView at or
    // below it, because the result is dereferenced unchecked.
    static ShopItemView& Monthly(int i) {
        return *Object(kMonthly)
                    .child(static_cast<size_t>(i))
                    .GetComponentInChildren<ShopItemView>();
    }
};

// Screen-space bottom and top of an object's rectangle.
std::pair<float, float> Span(const std::string& path) {
    engine::Vec2 c[4];
    engine::ui::RectOf(*engine::InputScript::FindPath(path)).GetScreenCorners(c);
    // Corners 0 and 1 are the two ends of one side. Taking min and max gives bottom first and top
    // second, whichever way round they come.
    return {std::min(c[0].y, c[1].y), std::max(c[0].y, c[1].y)};
}

TEST_F(ShopItemLabelsTest, TheTitleTheGiftStripAndTheListSitOneBelowTheOther) {
    RunFrames(2);
    const std::string page = "HomeCanvas/Pages/Content/ShopPage";
    const auto title = Span(page + "/Title");
    const auto gift = Span(page + "/ChestGiftEntry");
    const auto list = Span(page + "/Scroll");
    // Screen y grows upwards, so "below" means that the strip's top is no higher than the title's
    // bottom. Edges that just touch pass.
    EXPECT_LE(gift.second, title.first) << "the strip is below the title";
    EXPECT_LE(list.second, gift.first) << "the list is below the strip";
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct PriceCase {
    const char* name;
    const char* currency;
    const char* price;
    std::string shown;
};
// GoogleTest finds this by overload and prints the case's name in place of the struct's raw bytes.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }
class KunaPrice : public ShopItemLabelsTest, public testing::WithParamInterface<PriceCase> {};

TEST_P(KunaPrice, APriceInKunaShowsTheEuroAmountBesideIt) {
    EXPECT_EQ(PricedEntry(GetParam().currency, GetParam().price).text, GetParam().shown);
}

// Kuna are divided by the fixed rate of 7.5345 to the euro: 75.345 / 7.5345 is 10, and 150 /
// 7.5345 is 19.908... The quotient is shown unrounded to 28 significant digits, more than a double
// can hold, so computing it in floating point would fail these cases. Other currencies keep the
// store's own text, with no second amount.
INSTANTIATE_TEST_SUITE_P(
    Prices, KunaPrice,
    testing::Values(
        PriceCase{"KunaOfTenEuro", "HRK", "75.345", "75.345kn / 10\u20ac"},
        PriceCase{"KunaUnrounded", "HRK", "4.99", "4.99kn / 0.6622868139889840069015860376\u20ac"},
        PriceCase{"KunaWhole", "HRK", "150", "150kn / 19.90842126219390802309376866\u20ac"},
        PriceCase{"EuroAsTheStoreShowsIt", "EUR", "19.99", "\u20ac19.99"},
        PriceCase{"FrancsAsTheStoreShowsIt", "CHF", "19.99", "CHF 19.99"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ShopItemLabelsTest, TheValueBadgeShowsTheCatalogueValueOrHides) {
    RunFrames(2);
    ShopItemView& luxury = Monthly(0);
    ASSERT_NE(luxury.ValueTMP.get(), nullptr);
    // The label's parent is the badge itself, and that is what gets hidden, not just the text.
    EXPECT_TRUE(luxury.ValueTMP->object().parent()->activeSelf());
    EXPECT_EQ(luxury.ValueTMP->text, "400% Value");
    // A product the catalogue gives no value: its badge hides.
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("NoValue");
    o.SetActive(false);
    auto& entry = o.AddComponent<ShopItemView>();
    entry.ID = "com.quillmoss.duskbinder.small_blod_dose";
    // Built like the page's own badge, with the label one level down, because hiding acts on the
    // label's parent.
    engine::SceneObject& badge = o.CreateChild("Value");
    entry.ValueTMP = &badge.CreateChild("Text").AddComponent<engine::ui::Label>();
    o.SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(badge.activeSelf());
}

TEST_F(ShopItemLabelsTest, AChangeOfLanguageTranslatesTitlesAndBadgesAgain) {
    RunFrames(2);
    ShopItemView& luxury = Monthly(0);
    ASSERT_NE(luxury.TitleTMP.get(), nullptr);
    EXPECT_EQ(luxury.TitleTMP->text, "Luxury Pack");
    // A marker no translation would produce: if it is gone after the change, the badge was written
    // again, whatever its German wording is.
    luxury.ValueTMP->text = "stale";
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("German"));
    EXPECT_EQ(luxury.TitleTMP->text, "Luxuspaket");
    // A second entry shows that the change reaches more than the first pack in the list.
    EXPECT_EQ(Monthly(2).TitleTMP->text, "Prunktruhe");
    EXPECT_NE(luxury.ValueTMP->text, "stale") << "the badge is written again";
    ASSERT_TRUE(platform::Localization::SetCurrentLanguage("French"));
    // This change starts from German, so a title must be translated afresh and not only out of
    // English.
    EXPECT_EQ(luxury.TitleTMP->text, "Pack de luxe");
}

}  // namespace
}  // namespace dusk::test
