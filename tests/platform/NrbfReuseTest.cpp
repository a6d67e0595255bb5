// The reader and writer keep their buffers, tables and caches from one stream to the next:
// nothing of one stream may show in another, on any thread, and a decoded tree owns all it
// points at.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stack>
#include <thread>

#include "InteropRecords.h"
#include "platform/Json.h"

namespace dusk::interop {
namespace {

using platform::nrbf::Read;
using platform::nrbf::Write;

// The stored class of Point with its members the other way round: another layout on the
// same stored class.
struct SwappedPoint {
    int32_t Y = 0, X = 0;
};
DUSK_RECORD(SwappedPoint, "Quillmoss.Tests.Point", (), (Y, X))

// The same shared links reached through values that are built aside and then moved into
// place (an optional, a dictionary's values, a set, a stack, an object member) and through
// members that stay where they are, in either order.
struct MovedFirst {
    std::optional<std::vector<std::shared_ptr<Link>>> maybe;
    std::map<int32_t, std::shared_ptr<Link>> byKey;
    std::set<std::shared_ptr<Link>> set;
    std::stack<std::shared_ptr<Link>> stack;
    Object any;
    std::shared_ptr<Link> direct;
    std::vector<std::shared_ptr<Link>> list;
};
DUSK_RECORD(MovedFirst, "Quillmoss.Tests.MovedFirst", (),
            (maybe, byKey, set, stack, any, direct, list))
struct PinnedFirst {
    std::shared_ptr<Link> direct;
    std::vector<std::shared_ptr<Link>> list;
    Object any;
    std::stack<std::shared_ptr<Link>> stack;
    std::set<std::shared_ptr<Link>> set;
    std::map<int32_t, std::shared_ptr<Link>> byKey;
    std::optional<std::vector<std::shared_ptr<Link>>> maybe;
};
DUSK_RECORD(PinnedFirst, "Quillmoss.Tests.PinnedFirst", (),
            (direct, list, any, stack, set, byKey, maybe))

struct Stream {
    const char* name;
    std::function<std::vector<uint8_t>()> write;
};

std::vector<Stream> Streams() {
    platform::nrbf::Register<InventorySaveFile>();
    platform::nrbf::Register<Point>();
    platform::nrbf::Register<RaceType>();
    return {
        {"point",
         [] {
             return Write(Point{1, 2});
         }},
        {"primitives", [] { return Write(MakePrimitives()); }},
        {"inventory", [] { return Write(MakeInventory()); }},
        {"queue", [] { return Write(MakeQueue()); }},
        {"nullruns", [] { return Write(MakeNullRuns()); }},
        {"many points",
         [] {
             return Write(std::vector<Point>(5000, Point{7, 8}));
         }},
    };
}

TEST(NrbfReuse, AWriteGivesTheSameBytesWhateverWasWrittenBefore) {
    const auto streams = Streams();
    std::vector<std::vector<uint8_t>> first;
    for (const Stream& s : streams) first.push_back(s.write());
    // Again in the other order, so each follows a larger or a smaller stream than before.
    for (size_t i = streams.size(); i-- > 0;)
        EXPECT_EQ(streams[i].write(), first[i]) << streams[i].name;
}

TEST(NrbfReuse, ADecodedTreeOutlivesTheBytesItWasDecodedFrom) {
    platform::nrbf::Tree inventory, primitives;
    std::string json;
    {
        auto bytes = Write(MakeInventory());
        inventory = platform::nrbf::Decode(bytes);
        json = platform::nrbf::ToJson(inventory).dump();
        std::fill(bytes.begin(), bytes.end(), 0);
        auto more = Write(MakePrimitives());
        primitives = platform::nrbf::Decode(more);
        std::fill(more.begin(), more.end(), 0xff);
    }
    // Class, member and library names, strings and decimals all come from the tree's own copy.
    EXPECT_EQ(platform::nrbf::ToJson(inventory).dump(), json);
    EXPECT_EQ(platform::json::Write(platform::nrbf::Bind<InventorySaveFile>(inventory)),
              platform::json::Write(MakeInventory()));
    EXPECT_EQ(platform::nrbf::Bind<Primitives>(primitives), MakePrimitives());
}

TEST(NrbfReuse, OneStoredClassBindsAsEachRecordThatDescribesIt) {
    auto bytes = Write(Point{1, 2});
    platform::nrbf::Tree tree = platform::nrbf::DecodeInPlace(bytes);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(platform::nrbf::Bind<Point>(tree), (Point{1, 2}));
        SwappedPoint swapped = platform::nrbf::Bind<SwappedPoint>(tree);
        EXPECT_EQ(swapped.X, 1);
        EXPECT_EQ(swapped.Y, 2);
    }
}

// `n` shared links named with `prefix`, each the partner of its mirror in `all`, the first
// three also the record's own a, b and c. (No chain of Next: binding follows it depth first.)
Identity Chain(int n, const std::string& prefix) {
    Identity id;
    for (int i = 0; i < n; ++i) {
        auto link = std::make_shared<Link>();
        link->Name = prefix + std::to_string(i);
        id.all.push_back(link);
    }
    for (int i = 0; i < n; ++i)
        id.all[static_cast<size_t>(i)]->Partner = id.all[static_cast<size_t>(n - 1 - i)];
    id.a = id.all[0];
    id.b = id.all[1];
    id.c = id.all[2];
    return id;
}

// Each object written once and read back as one object, whatever the streams before held:
// the tables of shared objects are kept between streams but never their entries.
TEST(NrbfReuse, SharedObjectsKeepTheirIdentityAndNeverLeakIntoTheNextStream) {
    struct Case {
        int links;
        const char* prefix;
    };
    const Case cases[] = {{3000, "big-"}, {5, "small-"}, {3000, "again-"}, {70, "grown-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const Identity written = Chain(c.links, c.prefix);
        const auto bytes = Write(written);
        EXPECT_EQ(Write(written), bytes);
        const Identity read = Read<Identity>(bytes);
        ASSERT_EQ(read.all.size(), static_cast<size_t>(c.links));
        EXPECT_EQ(read.a.get(), read.all[0].get());
        EXPECT_EQ(read.c.get(), read.all[2].get());
        for (size_t i = 0; i < read.all.size(); ++i) {
            const Link& link = *read.all[i];
            ASSERT_EQ(link.Name, c.prefix + std::to_string(i));
            EXPECT_EQ(link.Partner.get(), read.all[read.all.size() - 1 - i].get());
            EXPECT_EQ(link.Next, nullptr);
        }
    }
}

template <class R>
void ExpectOneLinkPair(const R& r, const char* what) {
    SCOPED_TRACE(what);
    const Link* a = r.direct.get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->Partner, nullptr);
    const Link* b = a->Partner.get();
    EXPECT_EQ(a->Name, "a");
    EXPECT_EQ(b->Name, "b");
    EXPECT_EQ(b->Partner.get(), a);
    ASSERT_EQ(r.list.size(), 2u);
    EXPECT_EQ(r.list[0].get(), a);
    EXPECT_EQ(r.list[1].get(), b);
    ASSERT_TRUE(r.maybe.has_value());
    ASSERT_EQ(r.maybe->size(), 2u);
    EXPECT_EQ((*r.maybe)[0].get(), b);
    EXPECT_EQ((*r.maybe)[1].get(), a);
    ASSERT_EQ(r.byKey.size(), 2u);
    EXPECT_EQ(r.byKey.at(1).get(), a);
    EXPECT_EQ(r.byKey.at(2).get(), b);
    std::set<const Link*> inSet;
    for (const auto& l : r.set) inSet.insert(l.get());
    EXPECT_EQ(inSet, (std::set<const Link*>{a, b}));
    ASSERT_EQ(r.stack.size(), 1u);
    EXPECT_EQ(r.stack.top().get(), b);
    ASSERT_TRUE(r.any.template Is<Link>());
    EXPECT_EQ(r.any.template Get<Link>(), a);
}

template <class R>
R LinkPair() {
    platform::nrbf::Register<Link>();
    auto a = std::make_shared<Link>();
    auto b = std::make_shared<Link>();
    a->Name = "a";
    b->Name = "b";
    a->Partner = b;
    b->Partner = a;
    R r;
    r.maybe = std::vector<std::shared_ptr<Link>>{b, a};
    r.byKey = {{1, a}, {2, b}};
    r.set = {a, b};
    r.stack.push(b);
    r.any = Object(a);
    r.direct = a;
    r.list = {a, b};
    return r;
}

TEST(NrbfReuse, SharedObjectsReachedThroughMovedValuesKeepOneIdentity) {
    const auto moved = Write(LinkPair<MovedFirst>());
    const auto pinned = Write(LinkPair<PinnedFirst>());
    ExpectOneLinkPair(Read<MovedFirst>(moved), "moved first");
    ExpectOneLinkPair(Read<PinnedFirst>(pinned), "pinned first");
    // One tree bound twice gives two graphs, each whole and apart from the other.
    platform::nrbf::Tree tree = platform::nrbf::DecodeInPlace(pinned);
    const PinnedFirst first = platform::nrbf::Bind<PinnedFirst>(tree);
    const PinnedFirst second = platform::nrbf::Bind<PinnedFirst>(tree);
    ExpectOneLinkPair(first, "first binding");
    ExpectOneLinkPair(second, "second binding");
    EXPECT_NE(first.direct.get(), second.direct.get());
}

TEST(NrbfReuse, ThreadsReadAndWriteAtOnceAndTreesMayDieOnAnotherThread) {
    const auto streams = Streams();
    std::vector<std::vector<uint8_t>> expected;
    for (const Stream& s : streams) expected.push_back(s.write());
    std::vector<platform::nrbf::Tree> handedOver(4);
    std::vector<std::string> failures(4);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                size_t i = (t + static_cast<size_t>(round)) % streams.size();
                if (streams[i].write() != expected[i]) failures[t] += streams[i].name;
                if (Read<InventorySaveFile>(expected[2]).CardsBagLevel != 3) failures[t] += "read";
            }
            handedOver[t] = platform::nrbf::Decode(expected[t]);
        });
    }
    for (auto& th : threads) th.join();
    for (size_t t = 0; t < 4; ++t) EXPECT_EQ(failures[t], "") << "thread " << t;
    EXPECT_EQ(platform::nrbf::Bind<Point>(handedOver[0]), (Point{1, 2}));
    EXPECT_EQ(platform::nrbf::Bind<Primitives>(handedOver[1]), MakePrimitives());
    handedOver.clear();  // their memory goes to this thread's next reads
    EXPECT_EQ(Read<Point>(expected[0]), (Point{1, 2}));
}

}  // namespace
}  // namespace dusk::interop
