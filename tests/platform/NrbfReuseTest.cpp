// The reader and writer keep their buffers, tables and caches from one stream to the next:
// nothing of one stream may show in another, on any thread, and a decoded tree owns all it
// points at.
#include <gtest/gtest.h>

#include <functional>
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
