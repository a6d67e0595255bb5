// The second generation's summoning: its cards and controller (an empty team takes them away,
// a bat spend summons three), its auto battle, and the minion card views.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/FreshRecruitsController.h"
#include "battle/flow/ManaController.h"
#include "battle/flow/TouchArea.h"
#include "battle/second_generation/AutoBattleControllerV2.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "battle/second_generation/ManaSpenderViewV2.h"
#include "battle/second_generation/MinionSpawner.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/second_generation/MinionView.h"
#include "battle/second_generation/RouletteMinionView.h"
#include "core/units/TargetLookup.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/Preferences.h"
#include "tests/battle/TestContext.h"

namespace dusk::test {
namespace {

using combat_v2::AutoBattleControllerV2;
using combat_v2::ManaControllerV2;
using combat_v2::MinionView;

// SetUp registers BuildCard under this key and Build hands the same key to the controller's
// viewTemplate, so both uses have to agree for the cards to come from this builder.
constexpr const char* kCardV2 = "test/SummonCardV2";

// Assembles the card prefab in code, with just the count label and the selected marker wired to
// the view.
void BuildCard(engine::SceneObject& root) {
    auto& view = root.AddComponent<combat_v2::ManaSpenderViewV2>();
    view.countTMP = &root.CreateChild("Count").AddComponent<engine::ui::Label>();
    view.countTMP->raycastTarget = false;
    view.selectedUI = &root.CreateChild("Selected");
}

// Tests fill context.team first and call Build afterwards, because the controller takes its cards
// from the team as it starts. With the team left empty, Build returns null.
class SummoningV2Test : public ArenaFixture {
  public:
    SummoningV2Test() : ArenaFixture(5) {}
    void SetUp() override {
        ArenaFixture::SetUp();
        // The auto-battle switch is kept in preferences, outside the scene. A 1 left by an earlier
        // test would make Build start with auto battle already on, so the key is deleted both
        // before and after each test.
        platform::Preferences::Delete(AutoBattleControllerV2::kPreferenceKey);
        engine::Prefabs::Register(kCardV2, BuildCard);
    }
    void TearDown() override {
        platform::Preferences::Delete(AutoBattleControllerV2::kPreferenceKey);
        // The time scale is global and one test here doubles it, so it goes back to 1 before the
        // next test runs.
        engine::Time::SetScale(1);
        ArenaFixture::TearDown();
    }
    // The capacity is the number of spends a card starts with: with 5, one spend leaves a count of
    // 4.
    Minion TeamMinion(GeneratorType type, int level, int capacity) {
        Minion m = arena->MakeMinion(type, level);
        m.spawnCap = {capacity};
        return m;
    }
    // The field fills the screen above y = 200; the auto-battle button sits beside the bar.
    ManaControllerV2* Build() {
        engine::Scene& scene = *engine::Scenes::Active();
        engine::SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        canvas.AddComponent<engine::ui::GraphicRaycaster>();
        engine::SceneObject& field = canvas.CreateChild("Field");
        auto& rt = engine::ui::RectOf(field);
        // Anchors and pivot all sit at the lower left corner, so the position and size below read
        // directly as screen coordinates: x from 0 to 540 and y from 200 to 960. The pointer test
        // presses at (270, 500), inside this area.
        rt.anchorMin = rt.anchorMax = {0, 0};
        rt.pivot = {0, 0};
        rt.sizeDelta = {540, 760};
        rt.SetAnchoredPosition({0, 200});
        // The clear image draws nothing but gives the raycaster a graphic to hit over the field.
        field.AddComponent<engine::ui::Image>().color = engine::Color::Clear();
        area = &field.AddComponent<battle::TouchArea>();
        bar = &canvas.CreateChild("Bar");
        engine::SceneObject& spawners = scene.CreateObject("SpawnerV2");
        spawner = &spawners.AddComponent<combat_v2::MinionSpawner>();
        spawner->_templateProvider =
            &engine::Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates");
        button = &scene.CreateObject("AutoButton");
        autoBattle = &button->AddComponent<AutoBattleControllerV2>();
        maxY = &scene.CreateObject("MaxY");
        maxY->transform().SetPosition({0, 2.5f, 0});
        autoBattle->maxYRef = maxY;
        engine::SceneObject& holder = scene.CreateObject("Mana");
        holder.SetActive(false);  // wired before it is created, as the scene builder does
        auto& mana = holder.AddComponent<ManaControllerV2>();
        mana.container = &bar->CreateChild("Cards");
        mana.viewTemplate.prefab = kCardV2;
        mana.manaUI = bar.get();
        mana.touchArea = area;
        mana.spawner = spawner;
        // The two controllers need each other, so this link is made while the holder is still
        // inactive and is in place when the mana controller starts.
        autoBattle->manaController = &mana;
        holder.SetActive(true);
        Frames(1);
        engine::ui::UiSystem::Refresh();
        // Returns the registered instance and not the address of the component added above, so a
        // controller that removed itself comes back as null instead of as a dangling pointer.
        return ManaControllerV2::Instance();
    }
    // Counts the minions in the shared lookup, not the spends, so a single Bat spend raises it by
    // three.
    static size_t Summoned() { return battle::misc::TargetLookup::Minions().size(); }

    battle::TouchArea* area = nullptr;
    // The bar and the button are held by Ref because a test asks whether they still exist; a Ref
    // reads as false once its object is destroyed. The raw pointers beside them can't answer that
    // and must not be followed after a Build with an empty team.
    engine::Ref<engine::SceneObject> bar;
    engine::SceneObject* maxY = nullptr;
    engine::Ref<engine::SceneObject> button;
    combat_v2::MinionSpawner* spawner = nullptr;
    AutoBattleControllerV2* autoBattle = nullptr;
};

// The team is never set here, so the controller finds nothing to show. The last two checks make
// sure that no mana controller of either generation is left to answer.
TEST_F(SummoningV2Test, AnEmptyTeamTakesTheCardsAndAutoBattleAway) {
    ManaControllerV2* mana = Build();
    Frames(1);
    EXPECT_EQ(mana, nullptr) << "the destroyed controller reads as null";
    EXPECT_EQ(ManaControllerV2::Instance(), nullptr);
    EXPECT_EQ(AutoBattleControllerV2::Instance(), nullptr);
    EXPECT_FALSE(bar) << "the card bar is gone";
    EXPECT_FALSE(button) << "the auto-battle button is gone";
    EXPECT_EQ(battle::ManaController::Instance(), nullptr);
    EXPECT_EQ(ManaControllerV2::EitherInstance(), nullptr);
}

// One spend of a card: three bats at the same point, or one of anything else.
struct SpendCase {
    GeneratorType type;
    size_t summoned;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SpendCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SpendCase& c, std::ostream* os) {
    *os << (c.type == GeneratorType::Bat ? "Bat" : "Other");
}

class OneSpend : public SummoningV2Test, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(OneSpend, SummonsItsMinionsAtOnePoint) {
    context.team = {TeamMinion(GetParam().type, 1, 5)};
    ManaControllerV2* mana = Build();
    ASSERT_NE(mana, nullptr);
    ASSERT_EQ(mana->Spenders().size(), 1u);
    // The first card is selected from the start, which is why SpawnMinion works below without a
    // call to Select.
    ASSERT_EQ(mana->Selected(), mana->Spenders()[0]);
    EXPECT_TRUE(mana->SpawnMinion({0.2f, 1.5f, 0}));
    Frames(1);
    EXPECT_EQ(Summoned(), GetParam().summoned);
    // One spend costs one unit of capacity whatever it summons: 5 becomes 4 for the three bats as
    // well as for the single zombie.
    EXPECT_EQ(mana->Spenders()[0]->Count(), 4);
    for (const auto& [id, e] : battle::misc::TargetLookup::Minions()) {
        // Each minion may be off by 0.3 on either axis, so x has to lie between -0.1 and 0.5 and y
        // between 1.2 and 1.8.
        EXPECT_NEAR(e.target->Position().x, 0.2f, 0.3f);
        EXPECT_NEAR(e.target->Position().y, 1.5f, 0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OneSpend,
                         ::testing::Values(SpendCase{GeneratorType::Bat, 3},
                                           SpendCase{GeneratorType::Zombie, 1}));

TEST_F(SummoningV2Test, SelectionTogglesAndTheCardsAnswerToThisGeneration) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 5), TeamMinion(GeneratorType::Bat, 1, 5)};
    ManaControllerV2* mana = Build();
    ASSERT_EQ(mana->Spenders().size(), 2u);
    // Cards keep the order of the team, so index 1 is the Bat.
    battle::IManaSpenderView* bat = mana->Spenders()[1];
    // Selecting the card that is already selected clears the selection.
    mana->Select(mana->Selected());
    EXPECT_EQ(mana->Selected(), nullptr);
    EXPECT_FALSE(mana->SpawnMinion({0, 1, 0})) << "nothing selected";
    mana->SelectType(GeneratorType::Bat);
    EXPECT_EQ(mana->Selected(), bat);
    auto* card = dynamic_cast<combat_v2::ManaSpenderViewV2*>(mana->Spenders()[0]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ManaController(), mana);
    EXPECT_EQ(card->AutoBattleController(), autoBattle);
    card->OnClick();
    EXPECT_EQ(mana->Selected(), card);
    EXPECT_EQ(ManaControllerV2::EitherInstance(), mana);
}

TEST_F(SummoningV2Test, AutoBattlePicksRandomThenTheStrongestInTurn) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 4),
                    TeamMinion(GeneratorType::Zombie, 60, 4),
                    TeamMinion(GeneratorType::Zombie, 30, 4)};
    ManaControllerV2* mana = Build();
    battle::IManaSpenderView* strongest = mana->Spenders()[1];
    // Build leaves the first card selected; clearing it lets the first pick start from nothing.
    mana->Select(nullptr);
    std::vector<battle::IManaSpenderView*> picks;
    for (int i = 0; i < 4; ++i) {
        autoBattle->NextMinion();
        picks.push_back(mana->Selected());
        ASSERT_NE(picks.back(), nullptr);
        // Selecting the pick again toggles it off, so each round begins with an empty selection,
        // like the first.
        mana->Select(picks.back());
    }
    // Picks 0 and 2 are random and may be any of the three cards, the strongest included, so they
    // are only checked for null. Picks 1 and 3 must be the level 60 zombie.
    EXPECT_EQ(picks[1], strongest);
    EXPECT_EQ(picks[3], strongest);
}

// At twice the game speed auto battle still summons once a second of unscaled time.
TEST_F(SummoningV2Test, AutoBattleSummonsOnceAnUnscaledSecond) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 20)};
    ManaControllerV2* mana = Build();
    engine::Time::SetScale(2);
    autoBattle->SetActive(true);
    EXPECT_EQ(platform::Preferences::GetInt(AutoBattleControllerV2::kPreferenceKey), 1);
    Frames(1);
    // Auto battle drops its selection after a summon, so the player is not left with a card
    // chosen.
    EXPECT_EQ(mana->Selected(), nullptr);
    EXPECT_EQ(Summoned(), 1u);
    // The first summon came on the first frame and the next two follow after about one and two
    // seconds, giving 3. A timer on scaled time would see five seconds pass here and summon more.
    Frames(150);  // 2.5 unscaled seconds
    EXPECT_EQ(Summoned(), 3u);
    context.paused = true;
    // Two seconds of pause would bring two more summons if the timer kept running.
    Frames(120);
    EXPECT_EQ(Summoned(), 3u);
}

TEST_F(SummoningV2Test, TurningAutoBattleOnEndsAHoldAndClearsTheSelection) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 50)};
    ManaControllerV2* mana = Build();
    engine::Input::PointerMove({270, 500});
    engine::Input::PointerDown({270, 500});
    // Twenty frames are a third of a second; two or more summons in that time show that holding
    // the finger down repeats the spend.
    Frames(20);
    const size_t held = Summoned();
    EXPECT_GE(held, 2u);
    // No frame runs between switching on and off, so auto battle has no chance to summon and the
    // held count stays comparable. The pointer is still down during the 30 frames that follow.
    autoBattle->SetActive(true);
    EXPECT_EQ(mana->Selected(), nullptr);
    autoBattle->SetActive(false);  // so only the finger could summon now
    Frames(30);
    EXPECT_EQ(Summoned(), held);
    engine::Input::PointerUp({270, 500});
}

TEST_F(SummoningV2Test, TheSummonPointStaysUnderTheCeiling) {
    context.team = {TeamMinion(GeneratorType::Zombie, 1, 5)};
    Build();
    engine::Vec3 p = autoBattle->SpawnPosition();
    EXPECT_FLOAT_EQ(p.y, 0.5f);  // no enemies: above the reference point
    // The enemy stands at y = 4, above the reference object at 2.5. The summon point takes over
    // the enemy's x, but its y stops at 2.5.
    arena->AddEnemy(EnemyType::Infantry, 0.4f, 4.0f);
    Frames(1);
    p = autoBattle->SpawnPosition();
    EXPECT_NEAR(p.x, 0.4f, 0.05f);
    EXPECT_FLOAT_EQ(p.y, 2.5f);
}

// ---- card views ----

struct CardParts {
    MinionView* view;
    engine::ui::Label* level;
    engine::ui::Image* frame;
    engine::ui::Image* badge;
    std::vector<engine::SceneObject*> rows;
};

// View must derive from MinionView, since the parts keep it under that type. This lets the plain
// card and the wheel portrait share one layout.
template <class View>
CardParts MakeCard(engine::Scene& scene) {
    engine::SceneObject& root = scene.CreateObject("Card");
    CardParts c{};
    auto& view = root.AddComponent<View>();
    c.view = &view;
    view.Portrait = &root.CreateChild("Portrait").AddComponent<engine::ui::Image>();
    c.frame = &root.CreateChild("Frame").AddComponent<engine::ui::Image>();
    view.Frame = c.frame;
    c.level = &root.CreateChild("Level").AddComponent<engine::ui::Label>();
    view.Level = c.level;
    engine::SceneObject& types = root.CreateChild("Types");
    c.badge = &types.AddComponent<engine::ui::Image>();
    view.Types = c.badge;
    view.Zombie = &types.CreateChild("Zombie");
    view.Skeletal = &types.CreateChild("Skeletal");
    view.Ethereal = &types.CreateChild("Ethereal");
    view.Vampiric = &types.CreateChild("Vampiric");
    engine::SceneObject& ranks = root.CreateChild("Ranks");
    // Three rows of five pips give room for ranks 1 to 15.
    for (int r = 0; r < 3; ++r) {
        engine::SceneObject& row = ranks.CreateChild("Row" + std::to_string(r));
        for (int p = 0; p < 5; ++p) row.CreateChild("Pip" + std::to_string(p));
        c.rows.push_back(&row);
    }
    view.Ranks = &ranks;
    return c;
}

// Which row shows and how many of its pips.
std::pair<int, int> ShownRank(const CardParts& c) {
    // The row stays -1 when none is active. Pips are summed over all active rows, so a stale row
    // spoils the result: a full row 0 left on beside two pips in row 1 gives {1, 7}, not {1, 2}.
    int row = -1, pips = 0;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        if (!c.rows[r]->activeSelf()) continue;
        row = static_cast<int>(r);
        for (engine::SceneObject* pip : c.rows[r]->children()) pips += pip->activeSelf();
    }
    return {row, pips};
}

TEST_F(SummoningV2Test, AMinionCardShowsRankRaceLevelAndRarity) {
    CardParts card = MakeCard<MinionView>(*engine::Scenes::Active());
    struct Case {
        int rank;
        int row, pips;
    };
    Minion m = TeamMinion(GeneratorType::Zombie, 12, 5);
    // Rank 7 fills the first five and goes on to the second row with 2 pips, while rank 5 still
    // belongs to row 0. The order moves down and up on one view, so rows and pips from the
    // previous rank have to be switched off again.
    for (const Case c : {Case{7, 1, 2}, Case{5, 0, 5}, Case{1, 0, 1}, Case{11, 2, 1}}) {
        m.rank = c.rank;
        card.view->SetModel(&m);
        EXPECT_EQ(ShownRank(card), std::make_pair(c.row, c.pips)) << "rank " << c.rank;
    }
    EXPECT_EQ(card.level->text, "12");
    EXPECT_TRUE(card.view->Zombie->activeSelf());
    EXPECT_FALSE(card.view->Vampiric->activeSelf());
    m.rarity = ItemRarity::Epic;
    // The same model pointer is passed again after the change, so SetModel has to refresh the card
    // even when the pointer is unchanged.
    card.view->SetModel(&m);
    EXPECT_EQ(card.frame->color, engine::Color::FromBytes(184, 63, 221));
    EXPECT_EQ(card.badge->color, card.frame->color);
    // Going back from Epic shows that the frame returns to white instead of keeping the old
    // colour, and that level 0 gives empty text, not "0".
    m.rarity = ItemRarity::Common;
    m.level = 0;
    card.view->SetModel(&m);
    EXPECT_EQ(card.frame->color, engine::Color::White());
    EXPECT_EQ(card.level->text, "");
}

TEST_F(SummoningV2Test, AWheelPortraitShowsItsRecruitsRoundedUp) {
    CardParts card = MakeCard<combat_v2::RouletteMinionView>(*engine::Scenes::Active());
    // The cast is valid because MakeCard was instantiated with this very type.
    auto* roulette = static_cast<combat_v2::RouletteMinionView*>(card.view);
    roulette->capacityTMP =
        &card.view->object().CreateChild("Capacity").AddComponent<engine::ui::Label>();
    auto& boost =
        engine::Scenes::Active()->CreateObject("Boost").AddComponent<FreshRecruitsController>();
    boost.config = std::make_unique<FreshRecruitsConfig>();
    // Half of the capacity of 5 is 2.5, shown as "+3"; with the flag set to true the portrait
    // shows the full 5.
    boost.config->Percentage = 0.5f;
    const Minion m = TeamMinion(GeneratorType::Zombie, 1, 5);
    roulette->Init(&m, false);
    EXPECT_EQ(roulette->capacityTMP->text, "+3");  // 2.5 up
    roulette->Init(&m, true);
    EXPECT_EQ(roulette->capacityTMP->text, "+5");
    EXPECT_TRUE(ShownRank(card).first >= 0);  // a wheel portrait is a whole card
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// A battle on the second generation's summoning: auto battle fields the team against a line of
// enemies until one side is gone. Two runs with one seed give one log.
class SecondGenerationBattle : public SummoningV2Test {
  public:
    std::vector<std::string> Fight() {
        context.team = {TeamMinion(GeneratorType::Zombie, 20, 6),
                        TeamMinion(GeneratorType::Bat, 20, 3)};
        // Written before Build, because the auto-battle controller reads its saved state when it
        // starts.
        platform::Preferences::SetInt(AutoBattleControllerV2::kPreferenceKey, 1);
        ManaControllerV2* mana = Build();
        EXPECT_NE(mana, nullptr);
        EXPECT_TRUE(autoBattle->IsActive());
        for (int i = 0; i < 5; ++i)
            arena->AddEnemy(EnemyType::Infantry, -1.0f + 0.5f * static_cast<float>(i), 4.0f);
        std::vector<std::string> log;
        size_t seen = 0;
        // The fight is capped at 3600 frames, a minute at 60 frames a second. The first 120 run
        // regardless of the counts, since having no minions before the first summon would
        // otherwise end the loop at once.
        for (int frame = 0; frame < 60 * 60 && (frame < 120 || (arena->MinionsAlive() > 0 &&
                                                                arena->EnemiesAlive() > 0));
             ++frame) {
            Frames(1);
            if (Summoned() != seen) {
                seen = Summoned();
                // The frame number is part of the line, so two runs match only if the summons fall
                // on the same frames, counted from the same start.
                log.push_back(std::to_string(engine::Time::frameCount()) + " summoned " +
                              std::to_string(seen));
            }
        }
        Frames(10);
        // The arena's entries go after all the summon lines, so the result is not in time order.
        // It is returned as a copy because the caller tears the arena down between fights.
        log.insert(log.end(), arena->log.begin(), arena->log.end());
        return log;
    }
};

TEST_F(SecondGenerationBattle, PlaysTheSameTwiceWithOneSeed) {
    const std::vector<std::string> first = Fight();
    // The fixture is restarted by hand to give the second fight a fresh arena. GoogleTest's own
    // SetUp and TearDown wrap the pair, so the calls stay balanced.
    TearDown();
    SetUp();
    const std::vector<std::string> second = Fight();
    EXPECT_EQ(first, second);
    // Two empty logs would also compare equal, so the first must hold something.
    ASSERT_FALSE(first.empty());
    // Auto battle summoned the team for the player (the bats three at a spend) and enemies fell.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const std::string& l) {
        return l.find(" enemy ") != std::string::npos;
    }));
    // Adds the survivors of the second fight to the minion lines of the first, which works because
    // both logs are equal. The full team is 6 zombies and 3 spends of 3 bats, 15 in all; at least
    // 9 must be accounted for.
    EXPECT_GE(arena->MinionsAlive() + std::count_if(first.begin(), first.end(),
                                                    [](const std::string& l) {
                                                        return l.find(" minion ") !=
                                                               std::string::npos;
                                                    }),
              9u);
}

}  // namespace
}  // namespace dusk::test
