// The ability records: defaults under their JSON keys, their own operations, and the remote
// ability values written into them (and refused when they would break an ability).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/effects/StatEffect.h"
#include "abilities/effects/StatusEffect.h"
#include "abilities/records/AbilityReferences.h"
#include "abilities/records/UnitAbilities.h"
#include "platform/FormatError.h"

namespace dusk::test {
namespace {

using namespace dusk::abilities;

TEST(AbilityRecordsTest, DefaultsAreWrittenUnderTheFieldNames) {
    const ExecuteReference execute;
    const auto e = execute.RecordJson();
    // The key is spelled with a double h, and that spelling is what data files must use. `at`
    // throws for a missing key, so renaming the field would fail here and not pass as a default.
    EXPECT_FLOAT_EQ(e.at("healthPercentageThreshhold").get<float>(), 0.1f);
    EXPECT_FLOAT_EQ(e.at("cooldown").get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(execute.record.Cooldown(), 0.5f);
    const auto a = AutoAttackAbilityReference().RecordJson();
    EXPECT_EQ(a.at("trigger").get<int>(), 0);
    EXPECT_FLOAT_EQ(a.at("animationSpeedModifier").get<float>(), 1);
    EXPECT_FLOAT_EQ(a.at("damagePercentage").get<float>(), 1);
    EXPECT_EQ(a.at("title").get<std::string>(), "");
    const auto h = HealthBasedStatReference().RecordJson();
    EXPECT_EQ(h.at("stat").get<int>(), static_cast<int>(StatType::DamagePercent));
    EXPECT_EQ(BleedReference().record.comment,
              "Bleed is a global effect and is controlled via AbilitySettings");
}

struct DescriptionCase {
    std::string name, text, shown;
};
void PrintTo(const DescriptionCase& c, std::ostream* os) { *os << c.name; }
class DescriptionTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTest, DoubledBracesComeOutSingle) {
    SwipeReference swipe;
    swipe.record.description = GetParam().text;
    EXPECT_EQ(swipe.record.Description(), GetParam().shown);
}

// Pairs are replaced from left to right and the result is not scanned again. In the tripled case
// the first two braces become one and the third is kept, which gives two; scanning again would
// wrongly shrink them to one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionTest,
    ::testing::Values(DescriptionCase{"Doubled", "deals {{0}}% damage", "deals {0}% damage"},
                      DescriptionCase{"SingleKept", "deals {0}% damage", "deals {0}% damage"},
                      DescriptionCase{"Tripled", "{{{ and }}}", "{{ and }}"},
                      DescriptionCase{"LoneClosing", "a } b", "a } b"},
                      DescriptionCase{"Empty", "", ""}),
    [](const auto& p) { return p.param.name; });

struct FrenzyCase {
    std::string name;
    float stackGrowth;
    int maxStacks, stacks;
    float modifier;
};
void PrintTo(const FrenzyCase& c, std::ostream* os) { *os << c.name; }
class FrenzyTest : public ::testing::TestWithParam<FrenzyCase> {};

TEST_P(FrenzyTest, AttackSpeedGrowsWithTheStacks) {
    const FrenzyCase& c = GetParam();
    FrenzyAbility f;
    f.stackGrowth = c.stackGrowth;
    f.maxStacks = c.maxStacks;
    EXPECT_NEAR(f.AttackSpeedModifier(c.stacks), c.modifier, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Cases, FrenzyTest,
                         ::testing::Values(FrenzyCase{"DefaultOne", 1.1f, 10, 1, 1.1f},
                                           FrenzyCase{"DefaultTwo", 1.1f, 10, 2, 0.99f},
                                           FrenzyCase{"DefaultThree", 1.1f, 10, 3, 1.001f},
                                           FrenzyCase{"TenthOne", 0.1f, 10, 1, 0.1f},
                                           FrenzyCase{"TenthTwo", 0.1f, 10, 2, 0.19f},
                                           FrenzyCase{"TenthThree", 0.1f, 10, 3, 0.271f},
                                           FrenzyCase{"CappedAtMaxStacks", 0.1f, 3, 7, 0.271f},
                                           FrenzyCase{"NoStacks", 0.1f, 10, 0, 0}),
                         [](const auto& p) { return p.param.name; });

TEST(AbilityRecordsTest, EffectsOfARecordShareItsOrigin) {
    SlamJam slam;
    // The argument is the number of the slam, which multiplies the step of -0.1: the third slows
    // by 0.3.
    const auto third = slam.Effect(3);
    EXPECT_EQ(third->Stat, StatType::AttackSpeed);
    EXPECT_FLOAT_EQ(third->Modifier, -0.3f);
    EXPECT_FLOAT_EQ(third->duration, 5);
    FearAbility fear;
    fear.type = battle::StatusEffectType::Fear;
    fear.duration = 2;
    const auto a = fear.Effect();
    const auto b = fear.Effect();
    // This compares pointers: each call builds an effect of its own, while both name the same
    // origin. Units can therefore hold separate effects that are still recognisable as coming from
    // one record.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->statusEffectType, battle::StatusEffectType::Fear);
    EXPECT_TRUE(a->origin == b->origin);
}

// Zombie lists an auto attack and a slam; Skeleton the same slam.
class RemoteValuesTest : public ::testing::Test {
  protected:
    // The lists hold pointers to the fixture's own records, and both types point to the same slam.
    // A value written through either list is therefore seen through the other.
    RemoteValuesTest() {
        zombie.abilities = {&attack, &slam};
        skeleton.abilities = {&slam};
    }
    // Runs both stages: parsing, which throws on unreadable text, and writing, which returns an
    // error text or an empty string on success. The lookup answers null for types other than the
    // two in the fixture, and values for such types are skipped without an error.
    std::string Apply(const std::string& text) {
        return ApplyAbilityValues<GeneratorType>(
            ParseAbilityValues<GeneratorType>(text),
            [this](GeneratorType t) -> const UnitAbilities<GeneratorType>* {
                if (t == GeneratorType::Zombie) return &zombie;
                if (t == GeneratorType::Skeleton) return &skeleton;
                return nullptr;
            });
    }
    AutoAttackAbilityReference attack;
    SlamJamReference slam;
    MinionAbilities zombie{GeneratorType::Zombie};
    MinionAbilities skeleton{GeneratorType::Skeleton};
};

std::string Z(const std::string& abilities) {
    return R"({"type":0,"abilities":)" + abilities + "}";
}
std::string S(const std::string& abilities) {
    return R"({"type":1,"abilities":)" + abilities + "}";
}

TEST_F(RemoteValuesTest, ObjectsApplyInListOrderAndExtrasAreIgnored) {
    // Objects are matched to abilities by position. The first sets the attack's cooldown and the
    // second the slam's jumps, while the third has no ability to go to, so its 9 lands nowhere and
    // the slam's cooldown stays 0.
    EXPECT_EQ(Apply("[" + Z(R"([{"cooldown":2},{"jumps":7},{"cooldown":9}])") + "]"), "");
    EXPECT_FLOAT_EQ(attack.record.cooldown, 2);
    EXPECT_FLOAT_EQ(attack.record.damagePercentage, 1);  // not named: kept
    EXPECT_FLOAT_EQ(slam.record.jumps, 7);
    EXPECT_FLOAT_EQ(slam.record.cooldown, 0);
    EXPECT_EQ(Apply("[" + Z(R"([{"range":3}])") + "]"), "");
    EXPECT_FLOAT_EQ(attack.record.range, 3);
    EXPECT_FLOAT_EQ(slam.record.jumps, 7);
}

TEST_F(RemoteValuesTest, EmptyValuesChangeNothing) {
    const auto before = attack.RecordJson();
    // In turn: no units, a unit with one empty object, a unit with an empty list, and a type the
    // lookup does not know.
    for (const std::string& text :
         std::vector<std::string>{"[]", "[" + Z("[{}]") + "]", "[" + Z("[]") + "]",
                                  R"([{"type":5,"abilities":[{"cooldown":4}]}])"})
        EXPECT_EQ(Apply(text), "") << text;
    EXPECT_EQ(attack.RecordJson(), before);
}

TEST_F(RemoteValuesTest, TheSameAssetUnderTwoTypesTakesTheLaterValue) {
    // The empty object only holds the attack's place, so that the radius reaches the slam in
    // second position. Zombie's entry writes 10 and Skeleton's then overwrites it with 20 in the
    // same record.
    EXPECT_EQ(Apply("[" + Z(R"([{},{"radius":10}])") + "," + S(R"([{"radius":20}])") + "]"), "");
    EXPECT_FLOAT_EQ(slam.record.radius, 20);
}

TEST_F(RemoteValuesTest, UnreadableValuesAreRefusedWhole) {
    // These fail while parsing, before a record is touched: no array at the top, no JSON at all,
    // an entry without a type, an entry that is not an object, and a type outside the enumeration.
    for (const std::string text :
         {"{}", "not json", R"([{"abilities":[]}])", R"([3])", R"([{"type":999,"abilities":[]}])"})
        EXPECT_THROW(ParseAbilityValues<GeneratorType>(text), platform::FormatError) << text;
}

struct BadValueCase {
    std::string name, value;
};
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.name; }
class BadValueTest : public RemoteValuesTest, public ::testing::WithParamInterface<BadValueCase> {};

// The first ability takes its value, the bad second stops the load: Skeleton's is not applied.
TEST_P(BadValueTest, ABreakingValueStopsTheLoadThere) {
    const std::string text = "[" + Z(R"([{"cooldown":2},)" + GetParam().value + "]") + "," +
                             S(R"([{"radius":20}])") + "]";
    const std::string error = Apply(text);
    EXPECT_NE(error, "");
    EXPECT_FLOAT_EQ(attack.record.cooldown, 2);
    // 150 is the slam's default radius. As both types share this record, Skeleton's 20 would show
    // up here if the load had gone on past the bad value.
    EXPECT_FLOAT_EQ(slam.record.radius, 150);
    EXPECT_FLOAT_EQ(slam.record.animationSpeedModifier, 1);
    EXPECT_EQ(slam.record.trigger, battle::AbilityTrigger::AutoAttack);
}

// Each value is valid JSON, so the refusal comes while the values are being written and not from
// the parser. 1e300 fits a double but not the record's float, and a cast speed must be above zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadValueTest,
    ::testing::Values(BadValueCase{"TriggerOutsideItsEnumeration", R"({"trigger":99})"},
                      BadValueCase{"TooLargeForItsField", R"({"radius":1e300})"},
                      BadValueCase{"CastSpeedZero", R"({"animationSpeedModifier":0})"},
                      BadValueCase{"CastSpeedNegative", R"({"animationSpeedModifier":-1})"},
                      BadValueCase{"WrongKind", R"({"radius":"far"})"},
                      BadValueCase{"NotAnObject", R"(7)"}),
    [](const auto& p) { return p.param.name; });

TEST_F(RemoteValuesTest, TheLocalListsWriteTheirCurrentValuesOut) {
    slam.record.jumps = 3;
    // The values are copied into `out` at this point. Setting the jumps to 9 afterwards leaves the
    // copy alone, so applying it has to bring the 3 back.
    const SerializedMinionAbilities out(zombie);
    ASSERT_EQ(out.abilities.size(), 2u);
    EXPECT_FLOAT_EQ(out.abilities[1].at("jumps").get<float>(), 3);
    slam.record.jumps = 9;
    const auto text =
        nlohmann::ordered_json::array({{{"type", 0}, {"abilities", out.abilities}}}).dump();
    EXPECT_EQ(Apply(text), "");
    EXPECT_FLOAT_EQ(slam.record.jumps, 3);
}

}  // namespace
}  // namespace dusk::test
