// The lock-free slot behind event handler lists: replacements from many threads are never lost,
// a held value stays as it was taken, and every replaced value is freed exactly once, by
// whichever thread lets go of it last.
#include "engine/detail/SnapshotSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace dusk::engine::detail {
namespace {

std::atomic<int> g_live{0};

// A value that counts its living copies.
struct Tracked {
    int value = 0;
    Tracked() { ++g_live; }
    Tracked(const Tracked& o) : value(o.value) { ++g_live; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { --g_live; }
};

std::optional<Tracked> Increment(const Tracked& t) {
    Tracked next = t;
    ++next.value;
    return next;
}

// Every value put in place, as a copy of the current one.
std::optional<Tracked> Same(const Tracked& t) { return t; }

class SnapshotSlotTest : public testing::Test {
  protected:
    void SetUp() override {
        // The default value all empty slots share exists once for the process; count without it.
        const SnapshotSlot<Tracked> warm;
        (void)SnapshotSlot<Tracked>::Hold(warm)->value;
        g_live = 0;
    }
};

TEST_F(SnapshotSlotTest, AnEmptyOrResetSlotOwnsNoValueOfItsOwn) {
    std::vector<SnapshotSlot<Tracked>> slots(3);
    for (const auto& s : slots) EXPECT_EQ(SnapshotSlot<Tracked>::Hold(s)->value, 0);
    EXPECT_EQ(g_live.load(), 0);
    slots[1].Update(Increment);
    EXPECT_EQ(g_live.load(), 1);
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slots[1])->value, 1);
    slots[1].Reset();
    EXPECT_EQ(g_live.load(), 0);
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slots[1])->value, 0);
    slots[1].Update(Increment);  // an update after a reset starts from the default again
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slots[1])->value, 1);
}

TEST_F(SnapshotSlotTest, ConcurrentReplacementsAreNeverLostAndEveryOldValueIsFreed) {
    constexpr int kWorkers = 4;
    constexpr int kEach = 2000;
    {
        SnapshotSlot<Tracked> slot;
        slot.Update(Same);  // a value of the slot's own, so the early hold outlives a node
        std::optional<SnapshotSlot<Tracked>::Hold> early(std::in_place, slot);
        std::atomic<int> finished{0};
        std::vector<std::thread> workers;
        for (int w = 0; w < kWorkers; ++w)
            workers.emplace_back([&] {
                for (int i = 0; i < kEach; ++i) slot.Update(Increment);
                ++finished;
            });
        int last = 0;
        bool ordered = true;
        do {  // readers see the count only grow
            const SnapshotSlot<Tracked>::Hold now(slot);
            ordered = ordered && now->value >= last;
            last = now->value;
        } while (finished.load() < kWorkers);
        for (std::thread& w : workers) w.join();

        EXPECT_TRUE(ordered);
        EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slot)->value, kWorkers * kEach);
        EXPECT_EQ((*early)->value, 0) << "a hold keeps the value it took";
        EXPECT_EQ(g_live.load(), 2) << "the value in place and the one still held";
        early.reset();
        EXPECT_EQ(g_live.load(), 1);
    }
    EXPECT_EQ(g_live.load(), 0);
}

TEST_F(SnapshotSlotTest, NothingToChangeKeepsTheValueAndAResetWaitsForItsHolders) {
    SnapshotSlot<Tracked> slot;
    slot.Update(Increment);
    slot.Update([](const Tracked&) { return std::optional<Tracked>(); });
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slot)->value, 1);
    EXPECT_EQ(g_live.load(), 1);
    {
        const SnapshotSlot<Tracked>::Hold held(slot);
        slot.Reset();
        EXPECT_EQ(held->value, 1);
        EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slot)->value, 0);
        EXPECT_EQ(g_live.load(), 1) << "only the held value; the default is shared";
    }
    EXPECT_EQ(g_live.load(), 0);
}

TEST_F(SnapshotSlotTest, AFailingReplacementLeavesTheValueInPlace) {
    SnapshotSlot<Tracked> slot;
    slot.Update(Increment);
    EXPECT_THROW(slot.Update([](const Tracked&) -> std::optional<Tracked> { throw 1; }), int);
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slot)->value, 1);
    slot.Update(Increment);  // the failed one left no hold behind
    EXPECT_EQ(SnapshotSlot<Tracked>::Hold(slot)->value, 2);
    EXPECT_EQ(g_live.load(), 1);
}

}  // namespace
}  // namespace dusk::engine::detail
