// The one-pass read must give what the general read (decode, then bind) gives: the same
// objects, shared the same way, for every stream it takes; and for any stream it does not
// take, the general read's own result or message.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "InteropRecords.h"
#include "platform/Nrbf.h"

namespace dusk::quickread {

using platform::Array;
using platform::Dictionary;
using platform::FormatError;
using platform::Object;
using platform::nrbf::Limits;
using platform::nrbf::Read;
using platform::nrbf::Write;

enum class Kind : int32_t { Plain, Rare = 3, Odd = -2 };
DUSK_ENUM(Kind, "Quillmoss.Tests.Kind", Plain, Rare, Odd)

struct Cell {
    int32_t i = 0, j = 0;
    bool operator==(const Cell&) const = default;
};
DUSK_VALUE_RECORD(Cell, "Quillmoss.Tests.Cell", (i, j))

struct Stat {
    Kind Type{};
    double Amount = 0;
    bool operator==(const Stat&) const = default;
};
DUSK_RECORD(Stat, "Quillmoss.Tests.Stat", (), (Type, Amount))

struct Thing {
    std::string ID;
    int32_t Rank = 0;
    int64_t Big = 0;
    float Weight = 0;
    uint8_t Small = 0;
    Cell At{-1, -1};
    std::vector<Stat> Stats;
    std::vector<Kind> Kinds;
    std::vector<std::string> Tags;
    Array<int32_t> Numbers;
    bool Locked = false;
    std::optional<std::string> Note;
    platform::DateTime When;
    platform::TimeSpan Took;
    Array<bool> Claimed;
    bool operator==(const Thing&) const = default;
};
DUSK_RECORD(Thing, "Quillmoss.Tests.Thing", (),
            (ID, Rank, Big, Weight, Small, At, Stats, Kinds, Tags, Numbers, Locked, Note, When,
             Took, Claimed))

struct Place {
    std::string ID;
    std::shared_ptr<quickread::Thing> Thing;
    int32_t Amount = 0;
};
DUSK_RECORD(Place, "Quillmoss.Tests.Place", (), (ID, Thing, Amount))

struct Shelf {
    int32_t Size = 64;
    std::vector<std::shared_ptr<Place>> Places;
    std::shared_ptr<quickread::Thing> Favourite;
};
DUSK_RECORD(Shelf, "Quillmoss.Tests.Shelf", (), (Size, Places, Favourite))

// The same shelf with a member more, as a later version would store it.
struct WiderShelf {
    int32_t Size = 64;
    std::vector<std::shared_ptr<Place>> Places;
    std::shared_ptr<quickread::Thing> Favourite;
    std::string Label;
};
DUSK_RECORD(WiderShelf, "Quillmoss.Tests.Shelf", (), (Size, Places, Favourite, Label))

// A save record of dictionaries, read as the game reads its files: as an `object` root.
struct Cupboard {
    int32_t Level = 0;
    Dictionary<std::string, Thing> Drawers;            // values by value, read after the pairs
    std::map<int32_t, std::shared_ptr<Thing>> ByRank;  // shared values
    Dictionary<Kind, int32_t> Counts;                  // enum keys in place
    std::map<std::string, std::vector<std::string>> Notes;
    Dictionary<std::string, int32_t> Empty;  // stored without pairs
    std::unordered_map<int64_t, std::string> Ids;
    std::shared_ptr<quickread::Thing> Favourite;  // one of ByRank's
    std::optional<Dictionary<std::string, std::vector<int32_t>>> Maybe;
    std::optional<std::vector<std::string>> None;
};
DUSK_RECORD(Cupboard, "Quillmoss.Tests.Cupboard", (),
            (Level, Drawers, ByRank, Counts, Notes, Empty, Ids, Favourite, Maybe, None))

// Equal values, and the things shared the same way (by their first place in `a`).
::testing::AssertionResult SameShelf(const Shelf& a, const Shelf& b) {
    if (a.Size != b.Size || a.Places.size() != b.Places.size())
        return ::testing::AssertionFailure() << "size or slot count differs";
    std::map<const Thing*, const Thing*> seen, seenBack;
    auto same = [&](const std::shared_ptr<Thing>& x, const std::shared_ptr<Thing>& y) {
        if (!x || !y) return !x && !y;
        auto [at, isNew] = seen.emplace(x.get(), y.get());
        auto [back, isNewBack] = seenBack.emplace(y.get(), x.get());
        return at->second == y.get() && back->second == x.get() && isNew == isNewBack &&
               (!isNew || *x == *y);
    };
    for (size_t i = 0; i < a.Places.size(); ++i) {
        const auto& p = a.Places[i];
        const auto& q = b.Places[i];
        if (!p || !q) {
            if (p || q) return ::testing::AssertionFailure() << "slot " << i << " null in one";
            continue;
        }
        if (p->ID != q->ID || p->Amount != q->Amount || !same(p->Thing, q->Thing))
            return ::testing::AssertionFailure() << "slot " << i << " differs";
    }
    if (!same(a.Favourite, b.Favourite)) return ::testing::AssertionFailure() << "favourite";
    return ::testing::AssertionSuccess();
}

std::shared_ptr<Thing> MakeThing(int n) {
    auto t = std::make_shared<Thing>();
    t->ID = "thing-" + std::to_string(n);
    t->Rank = n;
    t->Big = -(int64_t{1} << 40) * n;
    t->Weight = 0.5f * static_cast<float>(n);
    t->Small = static_cast<uint8_t>(200 + n);
    t->At = {n, -n};
    for (int s = 0; s < n % 3; ++s) t->Stats.push_back({s ? Kind::Rare : Kind::Odd, 1.25 * s});
    for (int k = 0; k < n % 4; ++k) t->Kinds.push_back(k % 2 ? Kind::Rare : Kind::Plain);
    if (n % 2) t->Tags = {"", "tag", std::string(130, 'x')};
    t->Numbers.assign(static_cast<size_t>(n % 5), n);
    t->Locked = n % 2 == 0;
    if (n % 2) t->Note = n % 4 == 1 ? "" : "note";
    t->When = {637'000'000'000'000'000 + n,
               n % 3 ? platform::DateTime::Kind::Utc : platform::DateTime::Kind::Unspecified};
    t->Took = {-n * platform::DateTime::kTicksPerSecond};
    for (int c = 0; c < n % 4; ++c) t->Claimed.push_back(c % 2 == 0);
    return t;
}

// A shelf of `slots` places; every third place shares the thing of the one before it, and
// the places at `nulls` are empty.
Shelf MakeShelf(int slots, std::vector<int> nulls = {}) {
    Shelf s;
    s.Size = slots + 7;
    std::shared_ptr<Thing> last;
    for (int i = 0; i < slots; ++i) {
        if (std::find(nulls.begin(), nulls.end(), i) != nulls.end()) {
            s.Places.push_back(nullptr);
            continue;
        }
        auto p = std::make_shared<Place>();
        p->ID = "place-" + std::to_string(i);
        p->Thing = (i % 3 == 2 && last) ? last : MakeThing(i);
        p->Amount = i - 3;
        last = p->Thing;
        s.Places.push_back(p);
    }
    if (last) s.Favourite = last;
    return s;
}

Shelf General(std::span<const uint8_t> bytes, const Limits& limits = {}) {
    return platform::nrbf::Bind<Shelf>(platform::nrbf::DecodeInPlace(bytes, limits));
}

TEST(NrbfQuickRead, TakesWhatTheWriterMakesAndBindsItAsTheGeneralReadDoes) {
    std::vector<int> manyNulls;
    for (int i = 10; i < 310; ++i) manyNulls.push_back(i);  // a run of 300 (a 4-byte count)
    const struct {
        const char* name;
        Shelf shelf;
    } cases[] = {
        {"empty", Shelf{}},
        {"one place", MakeShelf(1)},
        {"shared things", MakeShelf(12)},
        {"null runs of 1, 2 and 300", MakeShelf(320,
                                                [&] {
                                                    auto n = manyNulls;
                                                    n.insert(n.end(), {0, 4, 5});
                                                    return n;
                                                }())},
        {"a thousand places", MakeShelf(1000)},
        {"after a large one, a small one again", MakeShelf(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = Write(c.shelf);
        Shelf quick;
        ASSERT_TRUE(platform::nrbf::detail::stream::TryRead(bytes, Limits{}, quick));
        EXPECT_TRUE(SameShelf(c.shelf, quick));
        EXPECT_TRUE(SameShelf(General(bytes), quick));
        EXPECT_TRUE(SameShelf(c.shelf, Read<Shelf>(bytes)));
    }
}

// "ok", or the message of the FormatError the read threw.
template <class F>
std::string Outcome(F read) {
    try {
        read();
        return "ok";
    } catch (const FormatError& e) {
        return e.what();
    }
}

// `compare(bytes, limits)` on every cut of `good`, and on `good` with each byte XORed with four
// values in turn.
template <class F>
void EveryCutAndChangedByte(const std::vector<uint8_t>& good, F compare) {
    for (size_t n = 0; n < good.size(); ++n) {
        SCOPED_TRACE("cut at " + std::to_string(n));
        compare(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<ptrdiff_t>(n)), {});
    }
    for (size_t i = 0; i < good.size(); ++i) {
        for (uint8_t change : {0x01, 0x02, 0x80, 0xff}) {
            SCOPED_TRACE("byte " + std::to_string(i) + " ^ " + std::to_string(change));
            auto bytes = good;
            bytes[i] ^= change;
            compare(bytes, {});
        }
    }
}

TEST(NrbfQuickRead, AgreesWithTheGeneralReadOnEveryCutAndChangedByte) {
    const auto good = Write(MakeShelf(5, {3}));
    auto compare = [&](const std::vector<uint8_t>& bytes, const Limits& limits) {
        Shelf g, q;
        const std::string general = Outcome([&] { g = General(bytes, limits); });
        EXPECT_EQ(general, Outcome([&] { q = Read<Shelf>(bytes, limits); }));
        if (general == "ok") {
            EXPECT_TRUE(SameShelf(g, q));
        }
    };
    EveryCutAndChangedByte(good, compare);
    // Tight limits: the depth of nested objects and the elements a stream may hold.
    for (uint32_t depth : {1u, 2u, 3u, 4u, 5u, 6u}) compare(good, Limits{depth, 4});
    compare(good, Limits{64, 0});
}

Cupboard MakeCupboard(int things) {
    Cupboard c;
    c.Level = things;
    for (int i = 0; i < things; ++i) {
        c.Drawers["drawer-" + std::to_string(i)] = *MakeThing(i + 1);
        // Every other rank shares the thing of the rank before it.
        c.ByRank[i * 10 - 5] =
            i % 2 && c.ByRank.count(i * 10 - 15) ? c.ByRank[i * 10 - 15] : MakeThing(i + 40);
        c.Notes["note-" + std::to_string(i)] =
            std::vector<std::string>(static_cast<size_t>(i % 3), std::to_string(i));
        c.Ids[int64_t{1} << (i % 40)] = "id-" + std::to_string(i);
    }
    if (things) {
        c.Counts = {{Kind::Rare, 3}, {Kind::Odd, -1}, {Kind::Plain, 0}};
        c.ByRank[7] = nullptr;
        c.Favourite = c.ByRank.begin()->second;
        c.Maybe.emplace()["odd"] = {1, 3};
    }
    return c;
}

// Values equal and the same things shared (by rank).
::testing::AssertionResult SameCupboard(const Cupboard& a, const Cupboard& b) {
    if (a.Level != b.Level || !(a.Drawers == b.Drawers) || a.Counts != b.Counts ||
        a.Notes != b.Notes || !(a.Empty == b.Empty) || a.Ids != b.Ids || a.Maybe != b.Maybe ||
        a.None != b.None || a.ByRank.size() != b.ByRank.size())
        return ::testing::AssertionFailure() << "values differ";
    for (auto x = a.ByRank.begin(), y = b.ByRank.begin(); x != a.ByRank.end(); ++x, ++y) {
        if (x->first != y->first || !x->second != !y->second ||
            (x->second && !(*x->second == *y->second)))
            return ::testing::AssertionFailure() << "rank " << x->first << " differs";
        for (auto u = a.ByRank.begin(), v = b.ByRank.begin(); u != x; ++u, ++v)
            if ((u->second == x->second) != (v->second == y->second))
                return ::testing::AssertionFailure() << "rank " << x->first << " shared apart";
        if ((a.Favourite == x->second) != (b.Favourite == y->second))
            return ::testing::AssertionFailure() << "favourite shared apart";
    }
    return ::testing::AssertionSuccess();
}

Object GeneralObject(std::span<const uint8_t> bytes, const Limits& limits = {}) {
    return platform::nrbf::Bind<Object>(platform::nrbf::DecodeInPlace(bytes, limits));
}

TEST(NrbfQuickRead, TakesAnObjectRootOfARegisteredRecordWithDictionaries) {
    platform::nrbf::Register<Cupboard>();
    for (int things : {0, 1, 6, 300}) {
        SCOPED_TRACE(std::to_string(things) + " things");
        const Cupboard original = MakeCupboard(things);
        const auto bytes = Write(Object(original));
        Object quick;
        ASSERT_TRUE(platform::nrbf::detail::stream::TryReadObject(bytes, Limits{}, quick));
        ASSERT_TRUE(quick.Is<Cupboard>());
        EXPECT_TRUE(SameCupboard(original, *quick.Get<Cupboard>()));
        EXPECT_TRUE(SameCupboard(*GeneralObject(bytes).Get<Cupboard>(), *quick.Get<Cupboard>()));
        // The record read as itself takes the same way.
        Cupboard direct;
        ASSERT_TRUE(platform::nrbf::detail::stream::TryRead(bytes, Limits{}, direct));
        EXPECT_TRUE(SameCupboard(original, direct));
        EXPECT_TRUE(SameCupboard(original, *Read<Object>(bytes).Get<Cupboard>()));
    }
}

TEST(NrbfQuickRead, AnObjectRootAgreesWithTheGeneralReadOnEveryCutAndChangedByte) {
    platform::nrbf::Register<Cupboard>();
    const auto good = Write(Object(MakeCupboard(3)));
    auto compare = [&](const std::vector<uint8_t>& bytes, const Limits& limits) {
        Object g, q;
        const std::string general = Outcome([&] { g = GeneralObject(bytes, limits); });
        EXPECT_EQ(general, Outcome([&] { q = Read<Object>(bytes, limits); }));
        // Compared as written again: a changed byte may make a NaN, unequal to itself.
        if (general == "ok" && g.Is<Cupboard>() && q.Is<Cupboard>()) {
            // The hash table's order is its own; the rest is compared as written again, as a
            // changed byte may make a NaN, unequal to itself.
            auto& gIds = g.Get<Cupboard>()->Ids;
            auto& qIds = q.Get<Cupboard>()->Ids;
            EXPECT_TRUE(gIds == qIds);
            gIds.clear();
            qIds.clear();
            EXPECT_EQ(Write(g), Write(q));
        } else if (general == "ok") {
            EXPECT_EQ(g.ops(), q.ops());
        }
    };
    EveryCutAndChangedByte(good, compare);
    for (uint32_t depth : {1u, 2u, 3u, 4u, 5u, 6u}) compare(good, Limits{depth, 4});
    compare(good, Limits{64, 0});
}

TEST(NrbfQuickRead, GivesWayWhereTheStreamIsNotAsThisWriterLaysItOut) {
    // A later version's member more: ignored by the general read.
    WiderShelf wide;
    wide.Places = MakeShelf(4).Places;
    wide.Label = "later";
    const auto wideBytes = Write(wide);
    Shelf quick;
    EXPECT_FALSE(platform::nrbf::detail::stream::TryRead(wideBytes, Limits{}, quick));
    Shelf narrow;
    narrow.Places = wide.Places;
    EXPECT_TRUE(SameShelf(narrow, Read<Shelf>(wideBytes)));

    // A shared link read early (the root's partner) and met again at the end of a chain of
    // `links`, from deeper down: the general binding nests its own chain from there, too deep
    // at 60 links.
    for (int n : {20, 60}) {
        SCOPED_TRACE(std::to_string(n) + " links");
        interop::Link root;
        auto shared = std::make_shared<interop::Link>();
        auto chain = [](int links, std::shared_ptr<interop::Link> end) {
            for (int i = 0; i < links; ++i) {
                auto link = std::make_shared<interop::Link>();
                link->Next = std::move(end);
                end = std::move(link);
            }
            return end;
        };
        shared->Next = chain(n, nullptr);
        root.Next = chain(n, shared);
        root.Partner = shared;
        const auto bytes = Write(root);
        const std::string general = Outcome(
            [&] { platform::nrbf::Bind<interop::Link>(platform::nrbf::DecodeInPlace(bytes)); });
        EXPECT_EQ(general, Outcome([&] {
                      const interop::Link back = Read<interop::Link>(bytes);
                      EXPECT_TRUE(back.Partner && back.Partner->Next);
                  }));
        EXPECT_EQ(n == 60, general.find("nested too deeply") != std::string::npos) << general;
    }

    // A library declared again before the end marker: refused as the general read refuses it.
    {
        auto bytes = Write(MakeShelf(2));
        ASSERT_EQ(bytes[17], 12);  // the first record after the header declares the library
        const size_t length = 1 + 4 + 1 + bytes[22];
        bytes.insert(bytes.end() - 1, bytes.begin() + 17,
                     bytes.begin() + 17 + static_cast<ptrdiff_t>(length));
        const std::string general = Outcome([&] { General(bytes); });
        EXPECT_NE(general.find("declared twice"), std::string::npos) << general;
        EXPECT_EQ(general, Outcome([&] { Read<Shelf>(bytes); }));
    }

    // A key twice (the second renamed to the first), and a root class nobody registered: the
    // general read's own messages.
    {
        platform::nrbf::Register<Cupboard>();
        Cupboard c;
        c.Notes = {{"key-a", {}}, {"key-b", {"x"}}};
        auto bytes = Write(Object(c));
        const std::string second = "key-b";
        auto at = std::search(bytes.begin(), bytes.end(), second.begin(), second.end());
        ASSERT_NE(at, bytes.end());
        at[4] = 'a';
        const std::string general = Outcome([&] { GeneralObject(bytes); });
        EXPECT_NE(general.find("duplicate dictionary key"), std::string::npos) << general;
        EXPECT_EQ(general, Outcome([&] { Read<Object>(bytes); }));
        EXPECT_EQ(Outcome([&] { platform::nrbf::Bind<Cupboard>(platform::nrbf::Decode(bytes)); }),
                  Outcome([&] { Read<Cupboard>(bytes); }));

        // A null key: the empty key's string record (type, id, no characters, then the
        // value's reference) made a null.
        c.Notes = {{"", {}}};
        bytes = Write(Object(c));
        at = std::find_if(bytes.begin(), bytes.end() - 6, [](const uint8_t& b) {
            const uint8_t* p = &b;
            return p[0] == 6 && p[5] == 0 && p[6] == 9;
        });
        ASSERT_NE(at, bytes.end() - 6);
        *at = 10;
        bytes.erase(at + 1, at + 6);
        const std::string nullKey = Outcome([&] { GeneralObject(bytes); });
        EXPECT_NE(nullKey.find("null dictionary key"), std::string::npos) << nullKey;
        EXPECT_EQ(nullKey, Outcome([&] { Read<Object>(bytes); }));

        const auto unknown = Write(WiderShelf{});
        const std::string refused = Outcome([&] { Read<Object>(unknown); });
        EXPECT_NE(refused.find("unknown class Quillmoss.Tests.Shelf"), std::string::npos)
            << refused;
        EXPECT_EQ(Outcome([&] { GeneralObject(unknown); }), refused);
    }

    // Shared objects met again from deeper down, and a cycle: the general read binds them.
    auto a = std::make_shared<interop::Link>();
    auto b = std::make_shared<interop::Link>();
    a->Name = "a";
    b->Name = "b";
    a->Next = b;
    b->Partner = a;
    b->Next = std::make_shared<interop::Link>();
    b->Next->Partner = b;
    interop::Link root;
    root.Next = a;
    root.Partner = b;
    const auto links = Write(root);
    interop::Link back = Read<interop::Link>(links);
    ASSERT_TRUE(back.Next && back.Partner && back.Next->Next);
    EXPECT_EQ(back.Next->Next, back.Partner);
    EXPECT_EQ(back.Partner->Partner, back.Next);
    EXPECT_EQ(back.Partner->Next->Partner, back.Partner);
    EXPECT_EQ(back.Next->Name, "a");
}

}  // namespace dusk::quickread
