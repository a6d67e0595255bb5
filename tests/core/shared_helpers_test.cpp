// The shared helpers: lookup by path, clamp, last index, random element, the math helpers,
// the shuffle and the component copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/util/ComponentUtil.h"
#include "core/util/EnumerableExtensions.h"
#include "core/util/Extensions.h"
#include "core/util/PloverMath.h"
#include "core/util/ShuffleList.h"
#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/render/Raster.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace dusk {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Checks small helpers mostly by tables of inputs and expected results, and the random ones by
// counting many draws or comparing generator states. The fixtures built on EngineTest serve the
// cases that need scenes, the screen or a generator; pure functions use plain tests. Two described
// component classes at the end give the field listing and the component copy a base class, a
// static member and fields of each access level to work on.
class SharedHelpersTest : public test::EngineTest {};

// The path is followed one name at a time from the root's direct children, and the last child of a
// name wins at each step. "Panel/Label" therefore goes through the second Panel although the first
// has a Label too, and "Label" alone finds nothing because it is not a direct child of Root.
TEST_F(SharedHelpersTest, FindObjectTakesTheLastChildOfEachName) {
    SceneObject& root = LoadEmptyScene().CreateObject("Root");
    SceneObject& first = root.CreateChild("Panel");
    first.CreateChild("Label");
    SceneObject& second = root.CreateChild("Panel");
    SceneObject& label = second.CreateChild("Label");
    SceneObject& unnamed = second.CreateChild("");
    struct Case {
        const char* path;
        const SceneObject* expected;
    };
    const Case cases[] = {
        {"Panel", &second},      {"Panel/Label", &label}, {"Panel/", &unnamed}, {"Label", nullptr},
        {"Panel/Nope", nullptr}, {"", nullptr},           {"/Panel", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Extensions::FindObject(root, c.path), c.expected);
    }
    second.CreateChild("Label");  // a later child of the name wins
    // The new Label is the third child of the second Panel, hence index 2; the earlier Label at
    // index 0 is no longer found.
    EXPECT_EQ(Extensions::FindObject(root, "Panel/Label"), &second.child(2));
}

TEST_F(SharedHelpersTest, TemplateModeIsOnOutsideANamedScene) {
    SceneObject& inScene = LoadEmptyScene().CreateObject("Placed");
    EXPECT_FALSE(Extensions::TemplateModeIsActive(inScene));
    engine::Scenes::Register(1, "", [](engine::Scene& s) { s.CreateObject("Loose"); });
    // Loose is created by the lambda given to Register, so the scene has to be loaded before
    // FindRoot can return it.
    engine::Scenes::Load(1);
    EXPECT_TRUE(Extensions::TemplateModeIsActive(*engine::Scenes::Active()->FindRoot("Loose")));
}

// The order of the two tests matters only when min lies above max. With min 3 and max 1, the value
// 2 is below 3 and gives 3; testing max first would give 1. The value 4 passes the min test, then
// exceeds 1 and gives 1.
TEST(Extensions, ClampTestsMinFirst) {
    struct Case {
        double val, min, max, expected;
    };
    for (const Case c : {Case{5, 1, 3, 3}, Case{0, 1, 3, 1}, Case{2, 1, 3, 2},
                         Case{2, 3, 1, 3} /* min above max: between gives min */, Case{0, 3, 1, 3},
                         Case{4, 3, 1, 1}}) {
        EXPECT_EQ(Extensions::Clamp(c.val, c.min, c.max), c.expected)
            << c.val << " in [" << c.min << ", " << c.max << "]";
    }
}

TEST(EnumerableExtensions, LastIndex) {
    // The result must be signed: size() - 1 on an empty container would wrap to a huge unsigned
    // number instead of -1.
    EXPECT_EQ(EnumerableExtensions::LastIndex(std::vector<int>{}), -1);
    EXPECT_EQ(EnumerableExtensions::LastIndex(std::vector<int>{4, 5, 6}), 2);
    EXPECT_EQ(EnumerableExtensions::LastIndex(std::array<char, 1>{}), 0);
}

TEST_F(SharedHelpersTest, GetRandomReachesEveryElementAndRefusesAnEmptyArray) {
    std::vector<int> items{10, 20, 30, 40};
    std::map<int, int> seen;
    for (int i = 0; i < 400; ++i) ++seen[Extensions::GetRandom(items)];
    ASSERT_EQ(seen.size(), items.size());
    // With 100 expected and a standard deviation of about 8.7, a count of 50 or less is more than
    // five deviations away, so a fair generator practically never fails here.
    for (auto [item, n] : seen) EXPECT_GT(n, 50) << item;  // 100 expected each
    std::vector<int> none;
    EXPECT_THROW(Extensions::GetRandom(none), std::out_of_range);
}

TEST_F(SharedHelpersTest, GetRandomDrawsFromTheEngineGenerator) {
    // Each element equals its own index, so the element GetRandom returns is also the index it
    // drew.
    std::vector<int> items(1000);
    std::iota(items.begin(), items.end(), 0);
    engine::Random::Seed(7);
    const int first = Extensions::GetRandom(items);
    // Seeding again replays the sequence. GetRandom must make its draw as Range(0, size) and take
    // the first number; an additional draw before it would break the match.
    engine::Random::Seed(7);
    EXPECT_EQ(engine::Random::Range(0, 1000), first);
}

// Each named constant is the number its name says, to within a thousandth (some are rounded).
TEST(PloverMath, ConstantsAreTheNumbersTheyName) {
    struct Row {
        const char* name;
        double value, named;
    };
    const Row rows[] = {
        {"INT_FIVE", PloverMath::INT_FIVE, 5},
        {"FLOAT_ONE_AND_A_HALF", PloverMath::FLOAT_ONE_AND_A_HALF, 1.5},
        {"FLOAT_ONE", PloverMath::FLOAT_ONE, 1},
        {"FLOAT_FOURFIFTH", PloverMath::FLOAT_FOURFIFTH, 4.0 / 5},
        {"FLOAT_HALF", PloverMath::FLOAT_HALF, 1.0 / 2},
        {"FLOAT_THIRD", PloverMath::FLOAT_THIRD, 1.0 / 3},
        {"FLOAT_TWOTHIRDS", PloverMath::FLOAT_TWOTHIRDS, 2.0 / 3},
        {"FLOAT_FOURTH", PloverMath::FLOAT_FOURTH, 1.0 / 4},
        {"FLOAT_FIFTH", PloverMath::FLOAT_FIFTH, 1.0 / 5},
        {"FLOAT_TWOFIFTH", PloverMath::FLOAT_TWOFIFTH, 2.0 / 5},
        {"FLOAT_THREEFIFTH", PloverMath::FLOAT_THREEFIFTH, 3.0 / 5},
        {"FLOAT_SIXTH", PloverMath::FLOAT_SIXTH, 1.0 / 6},
        {"FLOAT_SEVENTH", PloverMath::FLOAT_SEVENTH, 1.0 / 7},
        {"FLOAT_EIGHTH", PloverMath::FLOAT_EIGHTH, 1.0 / 8},
        {"FLOAT_NINTH", PloverMath::FLOAT_NINTH, 1.0 / 9},
        {"FLOAT_TENTH", PloverMath::FLOAT_TENTH, 1.0 / 10},
        {"FLOAT_HUNDRETH", PloverMath::FLOAT_HUNDRETH, 1.0 / 100},
    };
    // The tolerance admits three-digit rounding: 0.333 for a third is off by 0.00033 and passes,
    // while 0.33 is off by 0.0033 and fails.
    for (const Row& r : rows) EXPECT_NEAR(r.value, r.named, 1e-3) << r.name;
}

// Going to two dimensions drops z; going back fills it with 0 unless a value is given. The list
// forms do the same per element and keep the order.
TEST(PloverMath, Conversions) {
    EXPECT_EQ(PloverMath::Vector3ToVector2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(PloverMath::Vector2ToVector3({1, 2}), Vec3(1, 2, 0));
    EXPECT_EQ(PloverMath::Vector2ToVector3({1, 2}, 7), Vec3(1, 2, 7));
    const std::vector<Vec3> threes{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(PloverMath::ToVector2List(threes), (std::vector<Vec2>{{1, 2}, {4, 5}}));
    const std::array<Vec2, 2> twos{Vec2{1, 2}, Vec2{3, 4}};
    EXPECT_EQ(PloverMath::ToVector3Array(twos), (std::vector<Vec3>{{1, 2, 0}, {3, 4, 0}}));
    EXPECT_TRUE(PloverMath::ToVector2Array({}).empty());
}

// Thousandths of the safe area as it is when asked, not of the whole screen.
TEST_F(SharedHelpersTest, ScaleRelativeToScreenSizeReadsTheSafeArea) {
    engine::Screen::SetSize(1080, 2200);
    engine::Screen::SetSafeArea({0, 100, 1080, 2000});
    // 500 thousandths of the width 1080 is 540, and 1000 thousandths of the safe height is 2000,
    // not the screen's 2200. The area's offset of 100 is not added, as the zero case below shows.
    EXPECT_EQ(PloverMath::ScaleRelativeToScreenSize({500, 1000}), Vec2(540, 2000));
    EXPECT_EQ(PloverMath::ScaleRelativeToScreenSize({0, 0}), Vec2(0, 0));
    // A second area in the same test would expose a cached size: 1000 thousandths of 460 is 460,
    // and 250 thousandths of 960 is 240.
    engine::Screen::SetSafeArea({40, 0, 460, 960});
    EXPECT_EQ(PloverMath::ScaleRelativeToScreenSize({1000, 250}), Vec2(460, 240));
}

// Pixels are stored row by row. The rows 1 2, 3 4 and 5 6 come out as 5 6, 3 4 and 1 2: the order
// of rows is reversed, the order within a row is kept.
TEST(PloverMath, FlippedTurnsACopyUpsideDown) {
    const engine::Raster source{2, 3, {1, 2, 3, 4, 5, 6}};
    const struct {
        const char* name;
        engine::Raster in;
        std::vector<uint32_t> out;
    } cases[] = {
        {"three rows", source, {5, 6, 3, 4, 1, 2}},
        {"one row", {3, 1, {7, 8, 9}}, {7, 8, 9}},
        {"one column", {1, 3, {7, 8, 9}}, {9, 8, 7}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        const engine::Raster flipped = PloverMath::Flipped(c.in);
        EXPECT_EQ(flipped.width, c.in.width) << c.name;
        EXPECT_EQ(flipped.height, c.in.height) << c.name;
        EXPECT_EQ(flipped.pixels, c.out) << c.name;
    }
    EXPECT_EQ(PloverMath::Flipped(PloverMath::Flipped(source)).pixels, source.pixels);
    EXPECT_EQ(source.pixels, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6})) << "the source stays";
}

// Despite the name, rows stay rows: a 2 by 3 input gives a 2 by 3 result, with each row read from
// its last column to its first.
TEST(PloverMath, TransposeReversesEachRow) {
    const std::vector<std::vector<int>> m{{1, 2, 3}, {4, 5, 6}};
    EXPECT_EQ(PloverMath::Transpose(m, 2, 3),
              (std::vector<std::vector<int>>{{3, 2, 1}, {6, 5, 4}}));
    // The arguments are the row and column counts to read, and the reversal starts at the given
    // count: one row of two columns takes 1 2 and gives 2 1, leaving out the 3.
    EXPECT_EQ(PloverMath::Transpose(m, 1, 2), (std::vector<std::vector<int>>{{2, 1}}));
}

class ShuffleListTest : public test::EngineTest {};

TEST_F(ShuffleListTest, ShortListsDrawNothing) {
    // A copy, not a reference: it continues from the same state on its own. Equal Next() values at
    // the end show that neither Shuffle call consumed a number.
    engine::SystemRandom before = ShuffleList::r();
    std::vector<int> empty, one{9};
    ShuffleList::Shuffle(empty);
    ShuffleList::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
    EXPECT_EQ(ShuffleList::r().Next(), before.Next());
}

TEST_F(ShuffleListTest, EveryOrderComesUpAboutEquallyOften) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 6000; ++i) {
        // Rebuilt in each round, because shuffling an already shuffled list again would hide a
        // bias towards certain orders.
        std::vector<int> v{1, 2, 3};
        ShuffleList::Shuffle(v);
        ++orders[v];
    }
    ASSERT_EQ(orders.size(), 6u);
    // Six orders in 6000 rounds give 1000 each with a standard deviation of about 29, so the
    // margin of 150 is more than five deviations wide.
    for (const auto& [order, n] : orders) EXPECT_NEAR(n, 1000, 150);
}

// A described component hierarchy for the copy.
class BaseStats : public engine::Behaviour {
  public:
    int level = 0;
    static inline int instances = 0;

  protected:
    float speed = 1;

  public:
    float Speed() const { return speed; }
    void SetSpeed(float s) { speed = s; }
    // The groups are bases, public, protected and private members. A field left out here is
    // invisible to description-based code, so a new field must be added to be listed and copied.
    BOOST_DESCRIBE_CLASS(BaseStats, (), (level, instances), (speed), ())
};

// Adds a private field and a base with a protected one, so a copy has to reach past access control
// and up the hierarchy.
class UnitStats : public BaseStats {
  public:
    std::string title = "none";
    std::vector<int> ranks;

  private:
    double secret = 0;

  public:
    double Secret() const { return secret; }
    void SetSecret(double s) { secret = s; }
    BOOST_DESCRIBE_CLASS(UnitStats, (BaseStats), (title, ranks), (), (secret))
};

TEST(ComponentUtil, GetAllFieldsListsOwnFieldsThenTheBases) {
    using F = ComponentUtil::FieldInfo;
    // The static member is flagged true and comes after the instance fields, although BaseStats
    // describes it ahead of speed.
    EXPECT_EQ(ComponentUtil::GetAllFields<UnitStats>(),
              (std::vector<F>{
                  {"title"}, {"ranks"}, {"secret"}, {"level"}, {"speed"}, {"instances", true}}));
    EXPECT_TRUE(ComponentUtil::GetAllFields<engine::Behaviour>().empty());
}

TEST_F(SharedHelpersTest, CopyComponentCopiesEveryDescribedField) {
    engine::Scene& scene = LoadEmptyScene();
    SceneObject& from = scene.CreateObject("From");
    UnitStats& source = from.AddComponent<UnitStats>();
    source.level = 4;
    source.SetSpeed(2.5f);
    source.title = "Lich";
    source.ranks = {1, 2};
    source.SetSecret(9);

    SceneObject& to = scene.CreateObject("To");
    // A base-class component must not be taken as the target, since it has no room for the
    // UnitStats fields. The count of 2 below confirms that it stays and a UnitStats is added
    // beside it.
    to.AddComponent<BaseStats>();  // not the exact type: a new component is added
    UnitStats& copy = ComponentUtil::CopyComponent(source, to);
    EXPECT_EQ(to.components().size(), 2u);
    EXPECT_EQ(copy.level, 4);
    EXPECT_EQ(copy.Speed(), 2.5f);
    EXPECT_EQ(copy.title, "Lich");
    EXPECT_EQ(copy.ranks, (std::vector<int>{1, 2}));
    EXPECT_EQ(copy.Secret(), 9);

    source.title = "Wraith";
    // An exact UnitStats now exists on the target, so the second copy overwrites it in place and
    // references to it stay valid.
    EXPECT_EQ(&ComponentUtil::CopyComponent(source, to), &copy);  // reuses the one there
    EXPECT_EQ(copy.title, "Wraith");
}

}  // namespace
}  // namespace dusk
