#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/detail/QuickJson.h"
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

namespace dusk::jsontest {
namespace {

// The same value, kind for kind (an unsigned 1 is not a signed 1, nor 1.0) and key order too.
template <class Json>
void ExpectSame(const Json& a, const Json& b, const std::string& where) {
    ASSERT_EQ(a.type(), b.type()) << where;
    if (a.is_object()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        auto ib = b.begin();
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            ASSERT_EQ(ia.key(), ib.key()) << where;
            ExpectSame(*ia, *ib, where + "." + ia.key());
        }
    } else if (a.is_array()) {
        ASSERT_EQ(a.size(), b.size()) << where;
        for (size_t i = 0; i < a.size(); ++i)
            ExpectSame(a[i], b[i], where + "[" + std::to_string(i) + "]");
    } else if (a.is_number_float()) {
        EXPECT_EQ(std::bit_cast<uint64_t>(a.template get<double>()),
                  std::bit_cast<uint64_t>(b.template get<double>()))
            << where;
    } else {
        EXPECT_EQ(a, b) << where;
    }
}

// Parse gives what nlohmann's parser gives, or fails with the message its failure gives; the
// engine's map-keeping form of the same reader either gives what nlohmann gives or leaves the text
// to nlohmann.
void ExpectAsNlohmann(const std::string& text) {
    SCOPED_TRACE(testing::PrintToString(text));
    {
        std::optional<nlohmann::json> reference;
        try {
            reference = nlohmann::json::parse(text);
        } catch (const nlohmann::json::exception&) {
        }
        nlohmann::json quick;
        if (engine::detail::QuickParseJson(text, quick)) {
            ASSERT_TRUE(reference) << "the engine's form parsed what nlohmann refuses";
            ExpectSame(quick, *reference, "$");
        }
    }
    std::optional<nlohmann::ordered_json> reference;
    std::string error;
    try {
        reference = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        error = fmt::format("JSON: malformed text at byte {}", e.byte);
    } catch (const nlohmann::ordered_json::exception&) {
        error = "JSON: a number beyond what a number can hold";
    }
    try {
        const nlohmann::ordered_json parsed = json::detail::Parse(text);
        ASSERT_TRUE(reference) << "parsed what nlohmann refuses: " << error;
        ExpectSame(parsed, *reference, "$");
    } catch (const FormatError& e) {
        EXPECT_FALSE(reference) << "refused: " << e.what();
        EXPECT_EQ(e.what(), error);
    }
}

// An object of 40 members, some of whose keys come again, one of them holding an object the same.
std::string ManyKeys() {
    std::string inner = "{";
    std::string text = "{";
    for (int i = 0; i < 40; ++i) {
        const int key = i % 7 == 3 ? 3 : i % 11 == 10 ? 0 : i;
        inner += fmt::format("{}\"n{}\": {}", i ? ", " : "", key, i);
        text +=
            fmt::format("\"m{}\": {}, ", key, key == 5 ? std::string("INNER") : std::to_string(i));
    }
    inner += "}";
    text += "\"m39\": \"last\"}";
    return text.replace(text.find("INNER"), 5, inner);
}

TEST(JsonParse, GivesNlohmannsValuesAndErrors) {
    const std::vector<std::string> texts = {
        // values, kinds and order
        R"({"b": 1, "a": -1, "c": 1.0, "d": -0, "e": -0.0, "f": 1e3, "g": 2E-2, "h": 0.5e+1})",
        R"({"big": 18446744073709551615, "over": 18446744073709551616, "low": -9223372036854775808,)"
        R"( "under": -9223372036854775809, "tiny": 4.9e-324, "gone": 1e-400})",
        R"([true, false, null, [], {}, [[1], {"x": []}], ""])",
        R"({"k": 1, "k": 2, "j": 3})",  // a repeated key keeps its place, takes the last value
        R"({"k": 1, "j": {"k": 5, "i": 6, "k": 7}, "k": 2, "i": [{"k": 8}], "k": 3})",
        ManyKeys(),  // the same, in an object too large to search member by member
        " \t\r\n{ \"spaced\" : [ 1 , 2 ] } \n", R"("plain")", "12", "-3", "0", "7.25",
        // strings
        R"({"esc": "a\"b\\c\/d\be\ff\ng\rh\ti"})", R"({"u": "\u00e9\ud83d\ude00"})",
        "{\"utf8\": \"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"}",
        // malformed, or beyond what nlohmann reads
        "", " ", "{", "}", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "[01]", "[1.]", "[.5]",
        "[1e]", "[-]", "[+1]", "tru", "nul", "[true false]", "{} {}", "\"open", "\"a\\x\"",
        "\"a\\u12\"", "\"tab\there\"", "\"\xc3\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"",
        "\"\xc0\xaf\"", "\xef\xbb\xbf{\"bom\": 1}", "[1e400]", "[-1e400]", "//x\n{}",
        std::string(300, '[') + std::string(300, ']'), std::string("{\"nul\": \"a\0b\"}", 15)};
    for (const std::string& text : texts) ExpectAsNlohmann(text);
    // The map-keeping form takes the repeated keys itself (the last value wins, as in nlohmann).
    for (const std::string& text : {texts[4], ManyKeys()}) {
        nlohmann::json quick;
        EXPECT_TRUE(engine::detail::QuickParseJson(text, quick)) << text;
    }
}

// Texts a byte away from good ones (cut, changed, doubled): never a different value or error.
TEST(JsonParse, NearMissesGiveNlohmannsValuesAndErrors) {
    const std::string good =
        R"({"name": "Arrow", "layer": "Default", "position": {"x": -1.5, "y": 2e1},)"
        R"( "components": [{"$type": "CircleCollider", "radius": 0.15, "isTrigger": true},)"
        R"( {"$type": "Rigidbody", "enabled": false, "mass": 18446744073709551615}], "n": null,)"
        R"( "s": "\"\\/\n\u0041", "u": "caf)"
        "\xc3\xa9\"}";
    const std::string bytes = "{}[]\":,.-+0123456789eE \\/truefalsn\x80\xc3\xff\n";
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        const size_t at = random() % text.size();
        switch (random() % 3) {
            case 0:
                text.resize(at);
                break;
            case 1:
                text[at] = bytes[random() % bytes.size()];
                break;
            default:
                text.insert(at, 1, text[at]);
                break;
        }
        ExpectAsNlohmann(text);
        if (HasFatalFailure() || HasNonfatalFailure()) return;
    }
}

}  // namespace
}  // namespace dusk::jsontest
