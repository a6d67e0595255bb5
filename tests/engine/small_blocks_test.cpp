// The process's allocator for small blocks: no two live blocks overlap whatever sizes are
// asked, every block is aligned for any ordinary type, and blocks freed on another thread, or
// left behind by a thread that ended, are handed out again without clashing with live ones.
// A slab whose blocks are all free gives its pages back and serves another size later; a slab
// with a live block keeps it; what a worker thread freed is handed out to the main thread.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <new>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace dusk::test {
namespace {

struct Block {
    unsigned char* p;
    std::size_t size;
    unsigned char mark;
};

Block Take(std::size_t size, unsigned char mark) {
    auto* p = static_cast<unsigned char*>(::operator new(size));
    std::memset(p, mark, size);
    return {p, size, mark};
}

// Every byte of every live block still holds what was written to it.
void ExpectIntact(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(b.p) % alignof(std::max_align_t), 0u) << b.size;
        for (std::size_t i = 0; i < b.size; ++i)
            ASSERT_EQ(b.p[i], b.mark) << "block of " << b.size << " bytes, byte " << i;
    }
}

void FreeAll(std::vector<Block>& blocks, bool sized) {
    for (const Block& b : blocks) {
        if (sized)
            ::operator delete(b.p, b.size);
        else
            ::operator delete(b.p);
    }
    blocks.clear();
}

class SmallBlocksTest : public testing::TestWithParam<bool> {};

TEST_P(SmallBlocksTest, LiveBlocksOfEverySizeNeverOverlap) {
    const bool sized = GetParam();
    std::vector<Block> blocks;
    // Sizes across every small class and past the largest, several of each, interleaved.
    for (int round = 0; round < 3; ++round)
        for (std::size_t size = 1; size <= 1100; size += 7)
            blocks.push_back(Take(size, static_cast<unsigned char>(size + round)));
    ExpectIntact(blocks);
    // Free every other one and ask again: reused blocks must not clash with the kept ones.
    std::vector<Block> kept, freed;
    for (std::size_t i = 0; i < blocks.size(); ++i) (i % 2 ? freed : kept).push_back(blocks[i]);
    FreeAll(freed, sized);
    for (std::size_t size = 1; size <= 1100; size += 7)
        kept.push_back(Take(size, static_cast<unsigned char>(0xA5 ^ size)));
    ExpectIntact(kept);
    FreeAll(kept, sized);
}

TEST_P(SmallBlocksTest, BlocksFreedOnAnotherThreadOrLeftByAnEndedOneNeverClash) {
    const bool sized = GetParam();
    constexpr int kCount = 3000;
    auto sizeOf = [](int i) { return 8 + static_cast<std::size_t>(i % 6) * 40; };
    std::vector<Block> made;
    for (int i = 0; i < kCount; ++i) made.push_back(Take(sizeOf(i), static_cast<unsigned char>(i)));
    std::vector<Block> kept, handed;
    for (int i = 0; i < kCount; ++i)
        (i % 2 ? handed : kept).push_back(made[static_cast<size_t>(i)]);
    // A thread frees what it was handed, makes and frees its own, and ends with all of them
    // in its lists.
    std::thread worker([&] {
        FreeAll(handed, sized);
        std::vector<Block> own;
        for (int i = 0; i < kCount; ++i) own.push_back(Take(sizeOf(i), 0x3C));
        ExpectIntact(own);
        FreeAll(own, sized);
    });
    worker.join();
    // This thread takes blocks again, among them those the ended thread left.
    for (int i = 0; i < 3 * kCount; ++i)
        kept.push_back(Take(sizeOf(i), static_cast<unsigned char>(0x80 | i)));
    ExpectIntact(kept);
    FreeAll(kept, sized);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define DUSK_TEST_HEAP_WATCHED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define DUSK_TEST_HEAP_WATCHED 1
#endif
#endif

// 48-byte blocks: 1,365 to a 64 KiB slab, 40 slabs.
constexpr std::size_t kSmall = 48;
constexpr std::size_t kPerSlab = (std::size_t{64} << 10) / kSmall;
constexpr std::size_t kSlabs = 40;
constexpr std::size_t kPagesPerSlab = (std::size_t{64} << 10) / 4096;

std::set<std::uintptr_t> PagesOf(const std::vector<Block>& blocks) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    std::set<std::uintptr_t> pages;
    for (const Block& b : blocks) {
        const auto p = reinterpret_cast<std::uintptr_t>(b.p);
        for (std::uintptr_t q = p & ~(page - 1); q < p + b.size; q += page) pages.insert(q);
    }
    return pages;
}

std::size_t Resident(const std::set<std::uintptr_t>& pages) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::size_t n = 0;
    for (std::uintptr_t q : pages) {
        unsigned char in = 0;
        if (::mincore(reinterpret_cast<void*>(q), page, &in) == 0 && (in & 1)) ++n;
    }
    return n;
}

class WholeSlabs : public testing::Test {
  protected:
    void SetUp() override {
#ifdef DUSK_TEST_HEAP_WATCHED
        GTEST_SKIP() << "the sanitizer's heap serves every block";
#endif
    }
};

TEST_F(WholeSlabs, FreedAsTheyEmptyWhileTheThreadRuns) {
    std::size_t resident = 0, pages = 0;
    std::thread([&] {
        std::vector<Block> blocks;
        blocks.reserve(kSlabs * kPerSlab);
        for (std::size_t i = 0; i < kSlabs * kPerSlab; ++i)
            blocks.push_back(Take(kSmall, static_cast<unsigned char>(i | 1)));
        const std::set<std::uintptr_t> used = PagesOf(blocks);
        pages = used.size();
        FreeAll(blocks, false);
        resident = Resident(used);
    }).join();
    EXPECT_GE(pages, kSlabs * kPagesPerSlab);
    // The shared list is searched whenever two more slabs' worth reached it, and the thread
    // keeps half a slab: at most that much is left.
    EXPECT_LE(resident, 3 * kPagesPerSlab) << "of " << pages;
}

TEST_F(WholeSlabs, WhatAWorkerFreedServesTheMainThreadWhileTheWorkerLives) {
    std::vector<Block> made;
    std::promise<void> freed, done;
    std::thread worker([&] {
        for (std::size_t i = 0; i < 10 * kPerSlab; ++i) made.push_back(Take(kSmall, 0x11));
        // Every other block stays live, so no slab is whole and none goes back.
        std::vector<Block> kept;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (i % 2)
                ::operator delete(made[i].p);
            else
                kept.push_back(made[i]);
        }
        made = std::move(kept);
        freed.set_value();
        done.get_future().wait();  // alive, its own lists kept, while this thread takes blocks
    });
    freed.get_future().wait();
    const std::set<std::uintptr_t> workers = PagesOf(made);
    std::vector<Block> mine;
    for (std::size_t i = 0; i < 4 * kPerSlab; ++i) mine.push_back(Take(kSmall, 0x22));
    done.set_value();
    worker.join();
    std::size_t inWorkers = 0;
    const std::set<std::uintptr_t> minePages = PagesOf(mine);
    for (std::uintptr_t q : minePages) inWorkers += workers.contains(q);
    EXPECT_GE(inWorkers, minePages.size() * 8 / 10) << "the worker's free blocks are taken first";
    ExpectIntact(made);
    ExpectIntact(mine);
    FreeAll(mine, true);
    FreeAll(made, false);
}

TEST_F(WholeSlabs, AnEndedThreadsWholeSlabsGoBackAndServeAnotherSizeWhileLiveBlocksStay) {
    std::vector<Block> kept, secondHalf;
    std::thread([&] {
        std::vector<Block> blocks;
        blocks.reserve(kSlabs * kPerSlab);
        for (std::size_t i = 0; i < kSlabs * kPerSlab; ++i)
            blocks.push_back(Take(kSmall, static_cast<unsigned char>(i | 1)));
        // Every slab of the first half keeps a live block; the second half is freed whole.
        const std::size_t half = blocks.size() / 2;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i < half && i % 1000 == 0) {
                kept.push_back(blocks[i]);
                continue;
            }
            if (i >= half) secondHalf.push_back(blocks[i]);
            ::operator delete(blocks[i].p);
        }
    }).join();
    ExpectIntact(kept);
    const std::set<std::uintptr_t> gone = PagesOf(secondHalf);
    // Only the slabs at the half's ends may stay: one shared with the first half, and the one
    // still being carved if another block of this size came first.
    EXPECT_LE(Resident(gone), 2 * kPagesPerSlab) << "of " << gone.size() << " pages";

    // Blocks of another size are carved from the slabs given back.
    std::vector<Block> other;
    constexpr std::size_t kOther = 200;
    const std::size_t count = 10 * ((std::size_t{64} << 10) / kOther);
    for (std::size_t i = 0; i < count; ++i)
        other.push_back(Take(kOther, static_cast<unsigned char>(0x40 | (i & 0x3F))));
    const std::set<std::uintptr_t> otherPages = PagesOf(other);
    std::size_t reused = 0;
    for (std::uintptr_t q : otherPages) reused += gone.contains(q);
    EXPECT_GE(reused, otherPages.size() * 8 / 10);
    ExpectIntact(kept);
    ExpectIntact(other);
    FreeAll(other, true);
    FreeAll(kept, false);
}

INSTANTIATE_TEST_SUITE_P(Deletes, SmallBlocksTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("Sized") : std::string("Unsized");
                         });

}  // namespace
}  // namespace dusk::test
