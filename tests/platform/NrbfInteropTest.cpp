// Both directions against the reference formatter (Mono's BinaryFormatter): streams Mono
// wrote are read by our reader, and streams our writer wrote are read and compared field by
// field by Mono (tests/platform/interop/Interop.cs).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "InteropRecords.h"
#include "MonoPeer.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"

namespace dusk::interop {
namespace {

namespace fs = std::filesystem;
using platform::nrbf::Read;
using platform::nrbf::Write;

// Records whose members share objects compare by content through their JSON form.
template <class T>
void ExpectSame(const T& expected, const T& actual) {
    if constexpr (std::equality_comparable<T>)
        EXPECT_EQ(expected, actual);
    else
        EXPECT_EQ(platform::json::Write(expected), platform::json::Write(actual));
}

// The expected graph is a.Next = c, c.Next = a, a.Partner = a and all = {c, a, c}. The links are
// compared as pointers, so equal copies of one object would fail.
void ExpectIdentity(const Identity& id) {
    ASSERT_TRUE(id.a && id.c);
    EXPECT_EQ(id.a, id.b);
    EXPECT_EQ(id.a->Next, id.c);
    EXPECT_EQ(id.c->Next, id.a);
    EXPECT_EQ(id.a->Partner, id.a);
    EXPECT_EQ(id.a->Name, "x");
    EXPECT_EQ(id.c->Name, "y");
    // A fatal check, as the indexing below needs three elements.
    ASSERT_EQ(id.all.size(), 3u);
    EXPECT_EQ(id.all[0], id.c);
    EXPECT_EQ(id.all[1], id.a);
    EXPECT_EQ(id.all[2], id.c);
}

// The item in the first slot of both bags must be one object, which comparing pointers proves. An
// empty bag makes at(0) throw, which fails the test.
void ExpectSharedItem(const InventorySaveFile& inv) {
    auto a = inv.Bags.find("/Saves/Bags/Necromancer.bag");
    auto b = inv.Bags.find("/Saves/Bags/Cards.bag");
    ASSERT_TRUE(a != inv.Bags.end() && b != inv.Bags.end());
    EXPECT_EQ(a->second.Items.at(0).Item, b->second.Items.at(0).Item);
}

// Hides the record type behind two functions, so that one parameterised suite can run over
// unrelated types. GoogleTest finds PrintTo by argument lookup and prints the name.
struct Case {
    std::string name;
    std::function<std::vector<uint8_t>()> write;
    std::function<void(std::span<const uint8_t>)> check;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
};

// Objects that own each other in a ring would never reach a use count of zero, so Identity has its
// cycles broken by hand. For other types this does nothing.
template <class T>
void Release(T& v) {
    if constexpr (std::is_same_v<T, Identity>) BreakCycles(v);
}

template <class T>
Case MakeCase(std::string name, T (*make)(), void (*extra)(const T&) = nullptr) {
    return {std::move(name),
            [make] {
                T v = make();
                // The bytes are taken while the links are whole, as Release breaks them.
                auto bytes = Write(v);
                Release(v);
                return bytes;
            },
            [make, extra](std::span<const uint8_t> bytes) {
                T got = Read<T>(bytes);
                // Identity is left to its extra check: the temporary from make() would have no
                // Release to break its cycles.
                if constexpr (!std::is_same_v<T, Identity>) ExpectSame(make(), got);
                // Runs before Release, since it looks at the very links that Release undoes.
                if (extra) extra(got);
                Release(got);
            }};
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = [] {
        // Registration comes before any case can run, because a read that meets an unregistered
        // class in an Object refuses it as unknown.
        platform::nrbf::Register<InventorySaveFile>();
        platform::nrbf::Register<Point>();
        platform::nrbf::Register<RaceType>();
        return std::vector<Case>{
            MakeCase("primitives", &MakePrimitives),
            MakeCase("collections", &MakeCollections),
            MakeCase("enums", &MakeEnums),
            MakeCase("nested", &MakeNested),
            MakeCase("identity", &MakeIdentity, &ExpectIdentity),
            MakeCase("objects", &MakeObjects),
            MakeCase("inventory", &MakeInventory, &ExpectSharedItem),
            MakeCase("cloud", &MakeCloud),
            MakeCase("queue", &MakeQueue),
            MakeCase("empties", &MakeEmpties),
            MakeCase("nullruns", &MakeNullRuns),
        };
    }();
    return cases;
}

class MonoInterop : public testing::TestWithParam<Case> {
  protected:
    static void SetUpTestSuite() {
        // A failure is kept in error_ for ReadsWhatMonoWrote to assert on, so
        // RoundTripsThroughOurWriter still runs without a working Mono.
        error_ = MonoPeer::Prepare();
        if (!error_.empty()) return;
        fromMono_ = MonoPeer::NewFolder("from-mono");
        MonoResult r = MonoPeer::Run("write", fromMono_);
        if (r.exitCode != 0) error_ = "mono write failed: " + r.output;
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        fs::remove_all(fromMono_, ec);
    }
    static inline std::string error_;
    static inline fs::path fromMono_;
};

TEST_P(MonoInterop, ReadsWhatMonoWrote) {
    ASSERT_EQ(error_, "");
    // The case name doubles as the file name, so it must match the one the peer writes: "queue" is
    // read from queue.bin.
    auto bytes = platform::ReadFileBytes(fromMono_ / (GetParam().name + ".bin"));
    GetParam().check(bytes);
}

TEST_P(MonoInterop, RoundTripsThroughOurWriter) {
    auto bytes = GetParam().write();
    GetParam().check(bytes);
}

// The case name becomes the test name's suffix, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, MonoInterop, testing::ValuesIn(Cases()),
                         [](const auto& p) { return p.param.name; });

// One Mono run checks every stream we wrote; each case must come back "OK".
TEST(MonoInteropOurs, MonoReadsWhatWeWrote) {
    ASSERT_EQ(MonoPeer::Prepare(), "");
    fs::path folder = MonoPeer::NewFolder("from-us");
    for (const Case& c : Cases())
        platform::WriteFileAtomically(folder / (c.name + ".bin"), c.write());
    const MonoVerdicts check = MonoPeer::Check(folder);
    // A stream the peer passed over yields "no verdict", which fails here too.
    for (const Case& c : Cases())
        EXPECT_EQ(check.Of(c.name), "OK") << c.name << "\n" << check.run.output;
    EXPECT_EQ(check.run.exitCode, 0);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dusk::interop
