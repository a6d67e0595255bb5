// The process's allocator for small blocks: no two live blocks overlap whatever sizes are
// asked, every block is aligned for any ordinary type, and blocks freed on another thread, or
// left behind by a thread that ended, are handed out again without clashing with live ones.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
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

INSTANTIATE_TEST_SUITE_P(Deletes, SmallBlocksTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& p) {
                             return p.param ? std::string("Sized") : std::string("Unsized");
                         });

}  // namespace
}  // namespace dusk::test
