// Streams that must be refused with a FormatError: they come from save files, the
// "lost_saves" preference and the downloaded cloud save, all outside input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "InteropRecords.h"
#include "platform/DataFolder.h"
#include "platform/Gzip.h"
#include "platform/Json.h"

namespace dusk::interop {
namespace {

using platform::FormatError;
using platform::nrbf::Read;
using platform::nrbf::Write;

std::vector<uint8_t> Fixture(const std::string& name) {
    return platform::ReadFileBytes(std::string(DUSK_FIXTURES_DIR) + "/nrbf/" + name + ".bin");
}

std::vector<uint8_t> Replace(std::vector<uint8_t> bytes, std::string_view from,
                             std::string_view to) {
    std::string s(bytes.begin(), bytes.end());
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) std::memcpy(&bytes[at], to.data(), to.size());
    return bytes;
}

struct Header {
    std::vector<uint8_t> b{0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0, 0, 0, 0, 0};
    Header& Add(std::initializer_list<int> bytes) {
        for (int x : bytes) b.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    Header& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    // A length-prefixed string.
    Header& Str(std::string_view s) {
        size_t n = s.size();
        for (; n >= 0x80; n >>= 7) b.push_back(static_cast<uint8_t>((n & 0x7f) | 0x80));
        b.push_back(static_cast<uint8_t>(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// A stored point whose X is an Int64 where the record has an Int32.
struct WidePoint {
    int64_t X = 0;
    int32_t Y = 0;
};
DUSK_RECORD(WidePoint, "Quillmoss.Tests.Point", (), (X, Y))

std::vector<uint8_t> DeepChain(int links) {
    auto head = std::make_shared<Link>();
    auto at = head;
    for (int i = 0; i < links; ++i) at = at->Next = std::make_shared<Link>();
    return Write(*head);
}

std::vector<uint8_t> NestedArrays(int depth) {
    Header h;
    for (int i = 0; i < depth; ++i) h.Add({16}).I32(i + 1).I32(1);  // ArraySingleObject of 1
    h.Add({10});                                                    // the innermost element
    h.Add({11});
    return h.b;
}

struct Names {
    std::string A, B, C;
    bool operator==(const Names&) const = default;
};
DUSK_RECORD(Names, "Quillmoss.Tests.Names", (), (A, B, C))

// A stored Names whose A and C are strings in place and whose B is the bytes given.
std::vector<uint8_t> NamesWithB(std::initializer_list<int> b) {
    Header h;
    h.Add({12}).I32(2).Str(
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    h.Add({5}).I32(1).Str("Quillmoss.Tests.Names").I32(3).Str("A").Str("B").Str("C");
    h.Add({1, 1, 1}).I32(2);
    h.Add({6}).I32(5).Str("a").Add(b).Add({6}).I32(6).Str("c").Add({11});
    return h.b;
}

struct Hostile {
    const char* name;
    std::function<void()> read;
    const char* says;  // a part of the message
};

std::vector<Hostile> Cases() {
    return {
        {"empty", [] { Read<Point>({}); }, "empty stream"},
        {"no header", [] { Read<Point>(std::vector<uint8_t>{11}); }, "no stream header"},
        {"no end marker",
         [] {
             auto b = Write(Point{1, 2});
             b.pop_back();
             Read<Point>(b);
         },
         "end marker"},
        {"wrong class name",
         [] {
             Read<InventorySaveFile>(
                 Replace(Fixture("inventory"), "InventorySaveFile", "InventorySaveFilX"));
         },
         "expected Quillmoss.Viri.InventorySaveFile of Assembly-CSharp, found "
         "Quillmoss.Viri.InventorySaveFilX"},
        {"unknown class in an object member",
         [] {
             Read<DataEntry>(
                 Replace(Write(DataEntry{"k", Object(Point{1, 2})}), "Tests.Point", "Tests.Poinx"));
         },
         "unknown class Quillmoss.Tests.Poinx of Assembly-CSharp"},
        {"wrong library",
         [] { Read<Point>(Replace(Write(Point{}), "Assembly-CSharp", "Assembly-CSharx")); },
         "found Quillmoss.Tests.Point of Assembly-CSharx"},
        {"wrong member type",
         [] {
             Read<Point>(Write(WidePoint{5, 6}));
         },
         "X: expected Int32, found Int64"},
        {"array length beyond the bytes",
         [] {
             Read<Array<int32_t>>(Header().Add({15}).I32(1).I32(0x7fffffff).Add({8, 11}).b);
         },
         "exceeds the"},
        {"object array beyond what the stream holds",
         [] {
             Read<Array<Object>>(
                 Header().Add({16}).I32(1).I32(0x7ffffff0).Add({14}).I32(0x7ffffff0).Add({11}).b);
         },
         "can hold"},
        {"member count beyond the bytes",
         [] {
             Read<Point>(Header().Add({4}).I32(1).Add({1, 'P'}).I32(1000000).Add({11}).b);
         },
         "member count"},
        {"string length beyond the bytes",
         [] {
             Read<std::string>(Header().Add({6}).I32(1).Add({0xff, 0xff, 0x7f}).b);
         },
         "string of"},
        {"null run longer than its array",
         [] {
             Read<Array<Object>>(Header().Add({16}).I32(1).I32(2).Add({13, 5, 11}).b);
         },
         "longer than its array"},
        {"reference to a missing object",
         [] { Read<Array<Object>>(Header().Add({16}).I32(1).I32(1).Add({9}).I32(99).Add({11}).b); },
         "missing object 99"},
        {"id used twice",
         [] {
             Read<Array<Object>>(
                 Header().Add({16}).I32(1).I32(1).Add({16}).I32(1).I32(0).Add({11}).b);
         },
         "used twice"},
        {"undefined metadata", [] { Read<Point>(Header().Add({1}).I32(1).I32(7).Add({11}).b); },
         "undefined class metadata 7"},
        {"invalid record type", [] { Read<Point>(Header().Add({42}).b); },
         "unexpected record type 42"},
        {"records nested too deeply", [] { Read<Array<Object>>(NestedArrays(200)); },
         "nested too deeply"},
        {"objects nested too deeply", [] { Read<Link>(DeepChain(500)); }, "nested too deeply"},
        {"date out of range",
         [] {
             Primitives p;
             p.utc.ticks = platform::DateTime::kMaxTicks + 1;
             Read<Primitives>(Write(p));
         },
         "utc: date-time ticks"},
        {"invalid decimal",
         [] {
             Primitives p = MakePrimitives();
             Read<Primitives>(Replace(Write(p), "12.50", "12x50"));
         },
         "m1: invalid decimal"},
        {"duplicate dictionary key",
         [] {
             Collections c;
             c.counts = {{"aa", 1}, {"bb", 2}};
             Read<Collections>(Replace(Write(c), "bb", "aa"));
         },
         "counts[1]: duplicate dictionary key"},
        {"a string member holding a record",
         [] {
             Read<Names>(NamesWithB({9, 1, 0, 0, 0}));
         },
         "Names.B: expected a string, found Quillmoss.Tests.Names of Assembly-CSharp"},
        {"a string member holding a number",
         [] {
             Read<Names>(NamesWithB({8, 8, 7, 0, 0, 0}));
         },
         "Names.B: expected System.String, found Int32"},
        {"a string root that is a record",
         [] {
             Read<std::string>(Write(Point{1, 2}));
         },
         "expected a string, found Quillmoss.Tests.Point of Assembly-CSharp"},
        {"list size beyond its items",
         [] {
             auto b = Write(std::vector<int32_t>{1, 2});
             // The list's members: the reference to items (id 2), then _size 2.
             const uint8_t members[] = {9, 2, 0, 0, 0, 2, 0, 0, 0};
             auto at = std::search(b.begin(), b.end(), std::begin(members), std::end(members));
             at[5] = 9;
             Read<std::vector<int32_t>>(b);
         },
         "size 9 outside its array"},
        {"gzip bomb",
         [] {
             platform::GzipDecompress(platform::GzipCompress(std::vector<uint8_t>(4 << 20)),
                                      1 << 20);
         },
         "larger than"},
        {"truncated gzip",
         [] {
             auto z = platform::GzipCompress(Write(MakeInventory()));
             z.resize(z.size() / 2);
             platform::GzipDecompress(z);
         },
         "truncated"},
        {"gzip with trailing junk",
         [] {
             auto z = platform::GzipCompress(Write(Point{}));
             z.insert(z.end(), {1, 2, 3});
             platform::GzipDecompress(z);
         },
         "gzip"},
    };
}

TEST(NrbfHostile, EveryCaseIsRefusedWithAClearError) {
    for (const Hostile& c : Cases()) {
        try {
            c.read();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const FormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos)
                << c.name << ": " << e.what();
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": not a FormatError: " << e.what();
        }
    }
}

// Every cut of real streams is refused, never read past, never crashes.
TEST(NrbfHostile, EveryTruncationOfMonoStreamsIsRefused) {
    platform::nrbf::Register<InventorySaveFile>();
    platform::nrbf::Register<Point>();
    for (const char* name : {"inventory", "objects", "nullruns"}) {
        auto bytes = Fixture(name);
        for (size_t n = 0; n < bytes.size(); ++n) {
            std::span<const uint8_t> cut(bytes.data(), n);
            EXPECT_THROW(platform::nrbf::Read<Object>(cut), FormatError) << name << " cut at " << n;
        }
    }
}

TEST(NrbfHostile, AFailedReadOfAnUnregisteredRootNamesIt) {
    try {
        platform::nrbf::Read<Object>(Write(Primitives{}));
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(),
                     "save stream: System.Object: unknown class Quillmoss.Tests.Primitives of "
                     "Assembly-CSharp");
    }
}

// The decoder keeps the class descriptions it met at hand by id, in fewer places than a
// stream may have classes: objects of classes whose ids share a place, taking turns in any
// order, each keep their own class and value.
TEST(NrbfDecode, ObjectsOfClassesTakingTurnsKeepTheirOwnClass) {
    // 1, 65, -63 and 2^30 + 1 share a place; -63 is an inline record's id, 2^30 + 1 is
    // beyond the dense ids.
    const std::vector<int32_t> metaIds = {1, 65, -63, (1 << 30) + 1, 2};
    const std::vector<std::vector<int>> orders = {
        {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {0, 1, 0, 1, 2}, {3, 3, 1, 1, 3}, {2, 0, 4, 0, 2}};
    for (const auto& order : orders) {
        Header h;  // the root is object 1, the first class
        for (int32_t id : metaIds)
            h.Add({4}).I32(id).Str("C" + std::to_string(id)).I32(1).Str("v").Add({0, 8}).I32(id);
        int32_t objectId = 1000;
        for (int round = 0; round < 3; ++round)
            for (int k : order)
                h.Add({1}).I32(objectId++).I32(metaIds[static_cast<size_t>(k)]).I32(k);
        h.Add({11});
        const auto tree = platform::nrbf::Decode(h.b);
        objectId = 1000;
        for (int round = 0; round < 3; ++round)
            for (int k : order) {
                const auto* n = tree.Find(objectId++);
                ASSERT_NE(n, nullptr);
                const int32_t metaId = metaIds[static_cast<size_t>(k)];
                EXPECT_EQ(n->meta->name, "C" + std::to_string(metaId)) << objectId;
                EXPECT_EQ(static_cast<int32_t>(n->values()[0].bits), k) << objectId;
            }
    }
}

// Arrays of one element type share its description while the stream repeats its bytes; a
// description that differs in anything (the name, the library, the kind) is read afresh, and
// a repeated one still ends where the bytes end.
TEST(NrbfDecode, ArraysShareAnElementDescriptionOnlyWhereTheBytesAreTheSame) {
    using platform::nrbf::BinaryType;
    using platform::nrbf::PrimitiveType;
    struct Element {
        uint8_t binaryType;
        PrimitiveType primitive;
        const char* className;
        int32_t library;
    };
    const std::vector<Element> elements = {
        {4, PrimitiveType::None, "Q.A", 2}, {4, PrimitiveType::None, "Q.B", 2},
        {4, PrimitiveType::None, "Q.A", 3}, {4, PrimitiveType::None, "Q.A", 3},
        {0, PrimitiveType::Int32, "", 0},   {0, PrimitiveType::Int64, "", 0},
        {3, PrimitiveType::None, "Q.A", 0}, {1, PrimitiveType::None, "", 0},
        {4, PrimitiveType::None, "Q.A", 2}, {7, PrimitiveType::Int32, "", 0},
        {7, PrimitiveType::Double, "", 0},  {4, PrimitiveType::None, "Q.AA", 2},
    };
    auto stream = [&](const std::vector<Element>& list, std::vector<size_t>* starts) {
        Header h;
        h.Add({12}).I32(2).Str("LibA").Add({12}).I32(3).Str("LibB");
        h.Add({16}).I32(1).I32(static_cast<int32_t>(list.size()));
        int32_t id = 10;
        for (const Element& e : list) {
            h.Add({7}).I32(id++).Add({0}).I32(1).I32(0);
            if (starts) starts->push_back(h.b.size());
            h.Add({e.binaryType});
            if (e.binaryType == 0 || e.binaryType == 7) h.Add({static_cast<int>(e.primitive)});
            if (e.binaryType == 3 || e.binaryType == 4) h.Str(e.className);
            if (e.binaryType == 4) h.I32(e.library);
        }
        return h.Add({11}).b;
    };
    std::vector<size_t> starts;
    const auto bytes = stream(elements, &starts);
    const auto tree = platform::nrbf::Decode(bytes);
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto* n = tree.Find(static_cast<int32_t>(10 + i));
        ASSERT_NE(n, nullptr) << i;
        ASSERT_EQ(n->kind, platform::nrbf::Node::Kind::Array) << i;
        EXPECT_EQ(static_cast<int>(n->element->binaryType), elements[i].binaryType) << i;
        EXPECT_EQ(n->element->primitive, elements[i].primitive) << i;
        EXPECT_EQ(n->element->className, elements[i].className) << i;
        EXPECT_EQ(n->element->libraryId, elements[i].library) << i;
    }
    // The fourth array repeats the third's description: cut anywhere inside it.
    for (size_t at = starts[3]; at < starts[3] + 9; ++at) {
        std::span<const uint8_t> cut(bytes.data(), at);
        EXPECT_THROW(platform::nrbf::Decode(cut), FormatError) << at;
    }
    // The same name under a library no record declared is refused after a declared one.
    try {
        platform::nrbf::Decode(stream(
            {{4, PrimitiveType::None, "Q.A", 3}, {4, PrimitiveType::None, "Q.A", 4}}, nullptr));
        ADD_FAILURE() << "no error";
    } catch (const FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("undeclared library 4"), std::string::npos)
            << e.what();
    }
}

// String members are read in place, by a reference to one met before, or by a reference to
// one defined later in the stream: all bind alike, at every length of the length prefix.
TEST(NrbfDecode, StringMembersInPlaceOrByReferenceBindAlike) {
    for (size_t n : {0u, 1u, 127u, 128u, 300u, 20000u}) {
        Names names{std::string(n, 'a'), "\xc3\xa9t\xc3\xa9", std::string(n, 'c')};
        EXPECT_EQ(Read<Names>(Write(names)), names) << n;
    }
    Header h;
    h.Add({12}).I32(2).Str(
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    h.Add({5}).I32(1).Str("Quillmoss.Tests.Names").I32(3).Str("A").Str("B").Str("C");
    h.Add({1, 1, 1}).I32(2);
    h.Add({6}).I32(5).Str("same");  // A, in place
    h.Add({9}).I32(5);              // B, the same string
    h.Add({9}).I32(6);              // C, a string defined after the record
    h.Add({6}).I32(6).Str("later").Add({11});
    EXPECT_EQ(Read<Names>(h.b), (Names{"same", "same", "later"}));
    EXPECT_EQ(Read<Names>(NamesWithB({10})), (Names{"a", "", "c"}));  // a null string
    // Cut inside the string read in place.
    auto cut = h.b;
    cut.resize(static_cast<size_t>(
                   std::search(cut.begin(), cut.end(), std::begin("same"), std::end("same") - 1) -
                   cut.begin()) +
               2);
    EXPECT_THROW(Read<Names>(cut), FormatError);
}

// A bag at the largest size the game saves, whose slots share items in pairs: every item is
// written after all the slots, so each slot's reference is resolved ahead of its object, and
// a pair comes back as one item. Read twice on one thread: the reused tables keep nothing.
TEST(NrbfDecode, AThousandSlotBagSharingItemsComesBackWhole) {
    constexpr int kSlots = 1000;
    Bag bag;
    bag.Size = kSlots;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < kSlots / 2; ++i) {
        auto item = std::make_shared<Item>();
        item->ID = "item-" + std::to_string(i);
        item->Index = i;
        item->Rank = i % 25;
        item->Level = i % 7;
        item->SpriteIndex = {i % 4, i % 3};
        if (i % 5 == 0) item->Stats.push_back({});
        if (i % 9 == 0) item->MinionsAvailable = {GeneratorType::Skeleton};
        item->Seen = i % 2 == 0;
        items.push_back(item);
    }
    for (int i = 0; i < kSlots; ++i) {
        // Slot i and slot kSlots - 1 - i hold the same item.
        const auto& item = items[static_cast<size_t>(std::min(i, kSlots - 1 - i))];
        bag.Items.push_back({item->ID, item, 1 + i % 3});
    }
    const auto bytes = Write(bag);
    for (int pass = 0; pass < 2; ++pass) {
        const Bag back = Read<Bag>(bytes);
        ASSERT_EQ(back.Size, bag.Size);
        ASSERT_EQ(back.Items.size(), bag.Items.size());
        for (size_t i = 0; i < back.Items.size(); ++i) {
            const BagSlot& got = back.Items[i];
            const BagSlot& want = bag.Items[i];
            ASSERT_NE(got.Item, nullptr) << i;
            EXPECT_EQ(got.ID, want.ID) << i;
            EXPECT_EQ(got.Amount, want.Amount) << i;
            EXPECT_EQ(*got.Item, *want.Item) << i;
            EXPECT_EQ(got.Item, back.Items[kSlots - 1 - i].Item) << i;
            if (i + 1 < back.Items.size() / 2) {
                EXPECT_NE(got.Item, back.Items[i + 1].Item) << i;
            }
        }
    }
}

}  // namespace
}  // namespace dusk::interop
