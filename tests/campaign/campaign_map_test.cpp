// The start-level popup's title terms and the campaign map's scroll positions.
#include <gtest/gtest.h>

#include <string>

#include "campaign/StartLevelPopupView.h"
#include "campaign/map/MapController.h"

namespace dusk {
namespace {

// One title and the three parts expected from it: the lookup key, the second word when there is
// one to carry, and whether the title counts as dynamic.
struct TitleCase {
    const char* name;
    const char* titel;
    const char* key;
    const char* index;
    bool dynamic;
};
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

class StartLevelTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(StartLevelTitle, ReadsTheLevelNamesTerm) {
    const TitleCase& c = GetParam();
    const StartLevelPopupView::TitleTerm term = StartLevelPopupView::TermOf(c.titel);
    EXPECT_EQ(term.key, c.key);
    EXPECT_EQ(term.index, c.index);
    EXPECT_EQ(term.dynamic, c.dynamic);
}

// A plain title becomes a key by dropping all its whitespace, tabs and outer blanks included: \"
// Bone\tHill \" gives BoneHill. In the Tomb titles the key is the first word alone and the second
// becomes the index, so \"Tomb 3 extra\" gives Tomb and 3 and the rest is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartLevelTitle,
    ::testing::Values(TitleCase{"Stage", "Dark Woods", "DarkWoods", "", false},
                      TitleCase{"StageWithTabs", " Bone\tHill ", "BoneHill", "", false},
                      TitleCase{"Tomb", "Tomb 12", "Tomb", "12", true},
                      // A stage title holding the word is read the same way.
                      TitleCase{"StageWithTomb", "Tomb Gate", "Tomb", "Gate", true},
                      TitleCase{"ThreeWords", "Tomb 3 extra", "Tomb", "3", true},
                      // No second word: an empty index, never a failure.
                      TitleCase{"TombAlone", "Tomb", "Tomb", "", true}),
    [](const auto& param) { return std::string(param.param.name); });

struct SnapCase {
    const char* name;
    int index;
    float position;
};
void PrintTo(const SnapCase& c, std::ostream* os) { *os << c.name; }

class MapSnap : public ::testing::TestWithParam<SnapCase> {};

// The position is the index divided by 44, so stage 2 gives about 0.045, with 0 at the bottom of
// the map and 1 at the top.
TEST_P(MapSnap, RunsFromTheBottomStageToTheTopOne) {
    EXPECT_FLOAT_EQ(MapController::SnapPosition(GetParam().index), GetParam().position);
}

// The last two cases lie just outside the map and fix the clamping: 45 would give more than 1 and
// -1 less than 0, yet both stay within the range.
INSTANTIATE_TEST_SUITE_P(Cases, MapSnap,
                         ::testing::Values(SnapCase{"First", 0, 0},
                                           SnapCase{"Second", 2, 2.0f / 44}, SnapCase{"Top", 44, 1},
                                           SnapCase{"PastTheTop", 45, 1},
                                           SnapCase{"BelowTheBottom", -1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace dusk
