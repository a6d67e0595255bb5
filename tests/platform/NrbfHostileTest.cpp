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

}  // namespace
}  // namespace dusk::interop
