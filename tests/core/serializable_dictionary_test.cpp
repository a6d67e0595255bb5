// The dictionary's stored pair list: loading keeps only valid pairs and flags the rest;
// saving updates first pairs in place, appends new keys and never removes.
#include "core/save/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dusk::plover_serializable_collections {
namespace {

using Dict = SerializableDictionary<std::string, std::string>;
using Pair = Dict::Pair;

std::map<std::string, std::string> Entries(const Dict& d) { return {d.begin(), d.end()}; }
std::vector<bool> Flags(const Dict& d) {
    std::vector<bool> out;
    for (const Pair& p : d.pairs) out.push_back(p.IsValid);
    return out;
}

TEST(SerializableDictionary, LoadKeepsExactlyTheValidPairs) {
    struct Case {
        const char* name;
        std::vector<Pair> pairs;
        std::map<std::string, std::string> entries;
        std::vector<bool> flags;
    };
    const Case cases[] = {
        {"empty list", {}, {}, {}},
        {"distinct keys", {{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"b", "2"}}, {true, true}},
        {"a repeated key loses both pairs",
         {{"k", "1"}, {"other", "2"}, {"k", "3"}},
         {{"other", "2"}},
         {false, true, false}},
        {"empty key", {{"", "x"}, {"b", "2"}}, {{"b", "2"}}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dict d;
        d["stale"] = "entry";  // a load replaces whatever was there
        d.pairs = c.pairs;
        d.OnAfterDeserialize();
        EXPECT_EQ(Entries(d), c.entries);
        EXPECT_EQ(Flags(d), c.flags);
    }
}

TEST(SerializableDictionary, NullKeysAreFlagged) {
    SerializableDictionary<std::optional<std::string>, int> d;
    d.pairs = {{std::nullopt, 1}, {std::string("x"), 2}, {std::string(), 3}};
    d.OnAfterDeserialize();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d.at(std::string("x")), 2);
    EXPECT_FALSE(d.pairs[0].IsValid);
    EXPECT_FALSE(d.pairs[2].IsValid);
}

TEST(SerializableDictionary, SaveUpdatesFirstPairsAppendsNewKeysAndRemovesNothing) {
    Dict d;
    d.pairs = {{"k", "1"}, {"gone", "old"}, {"k", "2"}};
    d.OnAfterDeserialize();  // "k" is repeated: neither pair loads
    d["k"] = "new";
    d["fresh"] = "f";
    d.OnBeforeSerialize();
    ASSERT_EQ(d.pairs.size(), 4u);
    EXPECT_EQ(d.pairs[0].Value, "new");  // the first pair of the key
    EXPECT_EQ(d.pairs[2].Value, "2");    // the duplicate stays as it was
    EXPECT_EQ(d.pairs[3].Key, "fresh");
    EXPECT_EQ(d.pairs[3].Value, "f");
}

TEST(SerializableDictionary, ARemovedKeyReturnsAtTheNextLoad) {
    Dict d;
    d.pairs = {{"a", "1"}, {"b", "2"}};
    d.OnAfterDeserialize();
    d["a"] = "changed";
    d.erase("b");
    d.OnBeforeSerialize();
    d.OnAfterDeserialize();
    EXPECT_EQ(Entries(d), (std::map<std::string, std::string>{{"a", "changed"}, {"b", "2"}}));
}

}  // namespace
}  // namespace dusk::plover_serializable_collections
