// The bump allocator under the save stream's tree: pieces never overlap, keep their values
// across new blocks and moves, and a block reused from a freed arena comes back cleared.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/detail/Arena.h"

namespace dusk::platform::detail {
namespace {

struct Piece {
    unsigned char* at;
    size_t size;
    unsigned char fill;
};

struct Shape {
    const char* name;
    size_t count;
    size_t smallest, largest;  // bytes, cycled through
    size_t align;
};
void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

class ArenaPieces : public testing::TestWithParam<Shape> {};

TEST_P(ArenaPieces, NeverOverlapAndKeepTheirAlignment) {
    const Shape& shape = GetParam();
    Arena arena;
    std::vector<Piece> pieces;
    for (size_t i = 0; i < shape.count; ++i) {
        size_t size = shape.smallest + (i * 7919) % (shape.largest - shape.smallest + 1);
        auto* at = static_cast<unsigned char*>(arena.Allocate(size, shape.align));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(at) % shape.align, 0u) << i;
        auto fill = static_cast<unsigned char>(i * 31 + 1);
        std::memset(at, fill, size);
        pieces.push_back({at, size, fill});
    }
    // Every piece still holds its own bytes once all the others are written.
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t k = 0; k < pieces[i].size; ++k)
            ASSERT_EQ(pieces[i].at[k], pieces[i].fill) << "piece " << i << " byte " << k;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ArenaPieces,
    testing::Values(Shape{"ManySmall", 20000, 1, 24, 1}, Shape{"AlignedValues", 5000, 16, 160, 8},
                    Shape{"MaxAligned", 3000, 1, 64, alignof(std::max_align_t)},
                    Shape{"LargerThanABlock", 12, 50000, 300000, 8}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Arena, NewValuesAreClearedEvenInAReusedBlock) {
    {
        Arena dirty;
        dirty.Reserve(1 << 16);
        std::memset(dirty.Allocate(60000, 8), 0xab, 60000);
    }  // its block is left to the next arena on this thread
    Arena arena;
    arena.Reserve(1 << 16);
    const uint64_t* values = arena.New<uint64_t>(7000);
    for (size_t i = 0; i < 7000; ++i) ASSERT_EQ(values[i], 0u) << i;
}

TEST(Arena, ACopyOutlivesItsSourceAndAMoveKeepsThePieces) {
    std::string source = "Quillmoss.Viri.InventorySaveFile";
    Arena first;
    std::string_view copy = first.Copy(source);
    int* number = first.New<int>();
    *number = 42;
    source.assign(source.size(), 'x');
    Arena second(std::move(first));
    Arena third;
    third = std::move(second);
    EXPECT_EQ(copy, "Quillmoss.Viri.InventorySaveFile");
    EXPECT_EQ(*number, 42);
    EXPECT_EQ(third.Copy(""), "");
}

}  // namespace
}  // namespace dusk::platform::detail
