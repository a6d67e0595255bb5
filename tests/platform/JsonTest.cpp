#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk::jsontest {
namespace {

using platform::FormatError;
namespace json = platform::json;

enum class ItemRarity : int32_t { Common, Uncommon, Rare, Epic, Legendary };
DUSK_ENUM(ItemRarity, "ItemRarity", Common, Uncommon, Rare, Epic, Legendary)

struct RarityRate {
    ItemRarity Rarity = ItemRarity::Common;
    float Rate = 0;
    bool operator==(const RarityRate&) const = default;
};
DUSK_RECORD(RarityRate, "RarityRate", (), (Rarity, Rate))
DUSK_JSON_ENUMS_BY_NAME(RarityRate, "Rarity")

struct ChestConfig {
    int32_t count = 7;
    std::string title = "chest";
    ItemRarity rarity = ItemRarity::Rare;  // written as a number
    std::vector<RarityRate> rates = std::vector<RarityRate>(1, RarityRate{ItemRarity::Epic, 0.5f});
    engine::Vec2 offset{1, 2};
    std::optional<std::string> note;
    platform::Dictionary<std::string, int32_t> limits;
    double scale = 1;
    bool operator==(const ChestConfig&) const = default;
};
DUSK_RECORD(ChestConfig, "ChestConfig", (),
            (count, title, rarity, rates, offset, note, limits, scale))

struct Case {
    const char* json;
    std::function<void(ChestConfig&)> expect;  // applied to the defaults
};

TEST(Json, BindsByTheRules) {
    const Case cases[] = {
        {"{}", [](ChestConfig&) {}},
        {R"({"count": 3})", [](ChestConfig& c) { c.count = 3; }},
        {R"({"COUNT": 4, "Title": "big"})", [](ChestConfig& c) { c.count = 4, c.title = "big"; }},
        {R"({"Count": 9, "count": 5})", [](ChestConfig& c) { c.count = 5; }},  // exact first
        {R"({"unknown": [1, 2], "scale": 2})", [](ChestConfig& c) { c.scale = 2; }},
        {R"({"rarity": 4})", [](ChestConfig& c) { c.rarity = ItemRarity::Legendary; }},
        {R"({"rarity": "Uncommon"})", [](ChestConfig& c) { c.rarity = ItemRarity::Uncommon; }},
        {R"({"rarity": "epic"})", [](ChestConfig& c) { c.rarity = ItemRarity::Epic; }},
        {R"({"rates": []})", [](ChestConfig& c) { c.rates.clear(); }},
        {R"({"rates": [{"Rarity": "Common", "rate": 2}, {"rarity": 1}]})",
         [](ChestConfig& c) {
             c.rates = {{ItemRarity::Common, 2}, {ItemRarity::Uncommon, 0}};
         }},
        {R"({"offset": {"X": 3.5}})",
         [](ChestConfig& c) {
             c.offset = {3.5f, 2};
         }},
        {R"({"note": "n", "limits": {"a": 1, "b": 2}})",
         [](ChestConfig& c) {
             c.note = "n", c.limits = {{"a", 1}, {"b", 2}};
         }},
        {R"({"note": null, "title": null})", [](ChestConfig& c) { c.title.clear(); }},
        {R"({"count": 2.0})", [](ChestConfig& c) { c.count = 2; }},
    };
    for (const Case& c : cases) {
        ChestConfig got, want;
        c.expect(want);
        EXPECT_TRUE(json::Read(c.json, got)) << c.json;
        EXPECT_EQ(got, want) << c.json;
    }
}

TEST(Json, RefusesWhatDoesNotFitAndKeepsThePreviousValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "JSON: malformed text at byte 2"},
        {R"({"count": 1e400})", "JSON: a number beyond what a number can hold"},
        {"[1]", "JSON: expected an object, found an array"},
        {R"({"count": 5, "title": 3})", "JSON: title: expected a string, found a number"},
        {R"({"count": 2.5})", "JSON: count: expected a whole number, found 2.5"},
        {R"({"count": 99999999999})", "JSON: count: number 99999999999 out of range"},
        {R"({"rates": [{}, {"Rarity": "Mythic"}]})",
         "JSON: rates[1].Rarity: unknown name \"Mythic\""},
        {R"({"offset": [1, 2]})", "JSON: offset: expected {\"x\", \"y\"}, found an array"},
        {R"({"limits": {"a": "x"}})", "JSON: limits.a: expected a number, found a string"},
    };
    for (auto [text, message] : cases) {
        ChestConfig c;
        c.count = 42;
        try {
            json::Read(text, c);
            ADD_FAILURE() << text << ": no error";
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), message);
        }
        ChestConfig untouched;
        untouched.count = 42;
        EXPECT_EQ(c, untouched) << text;
    }
}

TEST(Json, NullGivesNoObject) {
    ChestConfig c;
    c.count = 1;
    EXPECT_FALSE(json::Read("null", c));
    EXPECT_EQ(c.count, 1);
    std::vector<int> list{1};
    EXPECT_THROW(json::Read("{}", list), FormatError);  // a list does not parse from "{}"
    EXPECT_EQ(list, std::vector<int>{1});
}

TEST(Json, WritesCompactAndIndentedAndReadsItBack) {
    ChestConfig c;
    c.note = "hi";
    c.limits = {{"z", 1}, {"a", 2}};
    std::string compact = json::Write(c);
    EXPECT_EQ(compact,
              R"({"count":7,"title":"chest","rarity":2,"rates":[{"Rarity":"Epic","Rate":0.5}],)"
              R"("offset":{"x":1.0,"y":2.0},"note":"hi","limits":{"z":1,"a":2},"scale":1.0})");
    std::string indented = json::Write(c, true);
    EXPECT_NE(indented.find("\n  \"count\": 7"), std::string::npos) << indented;
    ChestConfig back;
    back.rates.clear();
    ASSERT_TRUE(json::Read(indented, back));
    EXPECT_EQ(back, c);
}

struct Times {
    platform::DateTime when;
    platform::TimeSpan span;
    bool operator==(const Times&) const = default;
};
DUSK_RECORD(Times, "Times", (), (when, span))

TEST(Json, DatesAndTimeSpansUseTheirTextForms) {
    using Kind = platform::DateTime::Kind;
    const std::tuple<Times, const char*> cases[] = {
        {{{0, Kind::Unspecified}, {0}}, R"({"when":"0001-01-01T00:00:00","span":"00:00:00"})"},
        {{{638447943101230000, Kind::Utc}, {900000000}},
         R"({"when":"2024-02-29T09:05:10.123Z","span":"00:01:30"})"},
        {{{3155378975999999999, Kind::Unspecified}, {-36000000001}},
         R"({"when":"9999-12-31T23:59:59.9999999","span":"-01:00:00.0000001"})"},
        {{{0, Kind::Unspecified}, {864000000000 * 3 + 1}},
         R"({"when":"0001-01-01T00:00:00","span":"3.00:00:00.0000001"})"},
    };
    for (const auto& [t, text] : cases) {
        EXPECT_EQ(json::Write(t), text);
        Times back;
        ASSERT_TRUE(json::Read(text, back));
        EXPECT_EQ(back, t) << text;
    }
    Times offset, utc;
    json::Read(R"({"when": "2024-02-29T13:45:10+02:00"})", offset);
    json::Read(R"({"when": "2024-02-29T11:45:10Z"})", utc);
    EXPECT_EQ(offset, utc);
    for (const char* bad :
         {"2023-02-29", "2024-13-01", "2024-01-01T25:00:00", "x", "2024-01-01T00:00:00.", ""}) {
        Times t;
        EXPECT_THROW(json::Read(std::string(R"({"when": ")") + bad + "\"}", t), FormatError) << bad;
    }
}

// A configuration asset binds itself through its description in one line.
class ChestAsset : public engine::ConfigAsset {
  public:
    int32_t count = 7;
    std::vector<RarityRate> rates;
    void Bind(std::string_view text) override { json::Read(text, *this); }
};
DUSK_RECORD(ChestAsset, "ChestAsset", (), (count, rates))

TEST(Json, ConfigAssetsBindInOneLine) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("dusk-json-" + std::to_string(::getpid()));
    fs::create_directories(root);
    std::ofstream(root / "Chest.json")
        << R"({"Count": 3, "rates": [{"rarity": "Rare", "rate": 1}]})";
    std::ofstream(root / "Broken.json") << R"({"count": 3, "rates": 5})";
    fs::path before = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    engine::Log::SetEcho(false);
    auto& a = engine::Resources::Load<ChestAsset>("Chest");
    EXPECT_EQ(a.count, 3);
    ASSERT_EQ(a.rates.size(), 1u);
    EXPECT_EQ(a.rates[0], (RarityRate{ItemRarity::Rare, 1}));
    auto& broken = engine::Resources::Load<ChestAsset>("Broken");
    EXPECT_EQ(broken.count, 7);  // all or nothing: the defaults stay
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(before);
    engine::Log::SetEcho(true);
    fs::remove_all(root);
}

}  // namespace
}  // namespace dusk::jsontest
