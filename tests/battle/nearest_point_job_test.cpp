// The nearest-point job: the index of the first nearest target, or -1 without targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/second_generation/MyJob.h"

namespace dusk::test {
namespace {

// Runs MyJob on small target lists and compares the whole output vector, because Execute reports
// its answer by writing into Output.
struct JobCase {
    const char* name;
    std::vector<engine::Vec3> targets;
    engine::Vec3 position;
    int expected;
    friend void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }
};

class NearestPointJob : public ::testing::TestWithParam<JobCase> {};

TEST_P(NearestPointJob, WritesTheIndexOfTheFirstNearestTarget) {
    const JobCase& c = GetParam();
    // Both slots start at 7, an index no case expects, so the check shows slot 0 overwritten and
    // slot 1 left alone.
    combat_v2::MyJob job{c.targets, c.position, {7, 7}};
    job.Execute();
    EXPECT_EQ(job.Output, (std::vector<int32_t>{c.expected, 7}));
}

// In squared distances, DiagonalBeatsFarAxis sets 9 against 2, DepthCounts 1 against 0.25, and
// FromAnotherPosition, measured from (4, 4), 32 against 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestPointJob,
    ::testing::Values(JobCase{"DiagonalBeatsFarAxis", {{3, 0, 0}, {1, 1, 0}}, {0, 0, 0}, 1},
                      JobCase{"NoTargets", {}, {0, 0, 0}, -1},
                      JobCase{"TheFirstOfEqualsStays", {{0, 2, 0}, {2, 0, 0}}, {0, 0, 0}, 0},
                      JobCase{"DepthCounts", {{1, 0, 0}, {0, 0, 0.5f}}, {0, 0, 0}, 1},
                      JobCase{"FromAnotherPosition", {{0, 0, 0}, {5, 5, 0}}, {4, 4, 0}, 1}),
    [](const ::testing::TestParamInfo<JobCase>& p) { return std::string(p.param.name); });

TEST(NearestPointJobOutput, AnEmptyOutputGetsItsElement) {
    combat_v2::MyJob job{{{1, 0, 0}}, {0, 0, 0}, {}};
    job.Execute();
    EXPECT_EQ(job.Output, (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace dusk::test
