// Running-boost indicators: one per running minion-speed or mana boost, gone at its end, and
// a timer that never shows 0 while the boost runs.
#include "economy/views/ActiveBuffsView.h"

#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/text/NumberFilter.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using T = PeriodicBoostType;

class ActiveBuffsTest : public EngineTest {};

TEST_F(ActiveBuffsTest, AStartShowsOneIndicatorAndTheEndTakesItAway) {
    engine::Prefabs::Register("test/Buff", [](engine::SceneObject&) {});
    engine::Scene& scene = LoadEmptyScene();
    auto& view = scene.CreateObject("Buffs").AddComponent<ActiveBuffsView>();
    // Both templates share one empty prefab, so the view's child count is the number of
    // indicators, whichever boost they stand for.
    view.MinionSpeedTemplate.prefab = view.ManaRegenTemplate.prefab = "test/Buff";
    EventManager::ON_BOOST_START(T::MinionSpeed);
    engine::SceneObject* first = view.activeBuffs.at(T::MinionSpeed).get();
    // The pointer taken before this second start must still match, so the running indicator is
    // kept and not swapped for a new one.
    EventManager::ON_BOOST_START(T::MinionSpeed);
    EXPECT_EQ(view.activeBuffs.at(T::MinionSpeed).get(), first) << "a second start adds nothing";
    EXPECT_EQ(view.object().children().size(), 1u);
    EventManager::ON_BOOST_START(T::ManaRegen);
    EventManager::ON_BOOST_START(T::DropRate);
    EXPECT_EQ(view.activeBuffs.size(), 2u) << "drop rate has no indicator";
    EventManager::ON_BOOST_END(T::MinionSpeed);
    // The one child left after this frame is the mana indicator.
    RunFrames(1);
    EXPECT_FALSE(view.activeBuffs.contains(T::MinionSpeed));
    EXPECT_EQ(view.object().children().size(), 1u);
}

struct TimerCase {
    double left, shown;
};
// GoogleTest finds this by argument-dependent lookup and prints "4.3 s left" for a failing case
// instead of the struct's raw bytes.
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.left << " s left"; }
class BuffTimer : public ::testing::TestWithParam<TimerCase> {};

// With 4.3 s left the label must read as 5 s, with 0.2 s as 1 s. The expected text comes from
// NumberFilter too, so the rounding is fixed here, not the format.
TEST_P(BuffTimer, ShowsASecondMore) {
    EXPECT_EQ(ActiveBuffLabel::TimerText(GetParam().left),
              NumberFilter::Duration(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Left, BuffTimer,
                         ::testing::Values(TimerCase{4.3, 5}, TimerCase{0.2, 1},
                                           TimerCase{59.5, 60}));

}  // namespace
}  // namespace dusk::test
