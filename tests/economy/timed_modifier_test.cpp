// Timed modifiers: when each counts as expired, for all three kinds alike.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "economy/IncomeModifier.h"
#include "economy/RateModifier.h"
#include "economy/StrengthModifier.h"

namespace dusk {
namespace {

// A duration of zero or less means the modifier never runs out, even a million seconds after its
// start. Otherwise the pause is added to the duration.
struct ExpiryCase {
    const char* name;
    double duration;
    double pause;
    double startedSecondsAgo;
    bool expired;
};
// Found by the test framework through the argument's namespace; a failure then prints the case
// name instead of the raw bytes of the struct.
void PrintTo(const ExpiryCase& c, std::ostream* os) { *os << c.name; }

class Expiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(Expiry, SameForEveryKind) {
    const ExpiryCase& c = GetParam();
    std::vector<std::unique_ptr<IModifier>> all;
    all.push_back(std::make_unique<IncomeModifier>(2, c.duration, IncomeBoostType::Charge));
    all.push_back(std::make_unique<RateModifier>(2, c.duration));
    all.push_back(std::make_unique<StrengthModifier>(2, c.duration));
    for (auto& m : all) {
        m->SetPauseDuration(c.pause);
        platform::DateTime start = m->GetStartTime();
        // The start is kept in local time, so it has to be compared with LocalNow.
        EXPECT_EQ(start.kind, platform::DateTime::Kind::Local);
        // One tick is 100 nanoseconds, hence 1e7 ticks a second. Moving the start back replaces
        // waiting: 20 seconds ago is over for a duration of 10, but still running once a pause of
        // 15 makes it 25.
        start.ticks -= static_cast<int64_t>(c.startedSecondsAgo * 1e7);
        EXPECT_EQ(IModifier::Expired(c.duration, c.pause, start, IModifier::LocalNow()), c.expired);
    }
    // The records' own check on a start moved back.
    RateModifier r(1, c.duration);
    r.PauseDuration = c.pause;
    r.StartTime.ticks -= static_cast<int64_t>(c.startedSecondsAgo * 1e7);
    EXPECT_EQ(r.IsExpired(), c.expired);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, Expiry,
                         ::testing::Values(ExpiryCase{"NoDurationNever", 0, 0, 1e6, false},
                                           ExpiryCase{"NegativeDurationNever", -5, 0, 1e6, false},
                                           ExpiryCase{"Running", 10, 0, 5, false},
                                           ExpiryCase{"Over", 10, 0, 20, true},
                                           ExpiryCase{"PauseExtendsIt", 10, 15, 20, false}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace dusk
