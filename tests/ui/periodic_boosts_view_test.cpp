// The boosts strip: two offers on screen, the rest queued paused and brought on in type order
// as places free, duplicates only logged, and the types without a button showing nothing.
#include "economy/views/PeriodicBoostsView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/views/PeriodicBoostButton.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "ui/ScaleDownUI.h"

namespace dusk::test {
namespace {

using T = PeriodicBoostType;

// Stands in for a real booster and remembers only its pause flag, which is how the tests see
// whether the view has queued or resumed it.
struct FakeBooster : IPeriodicBooster {
    bool paused = false;
    void Activate(double) override {}
    bool IsInteractable() const override { return true; }
    bool Paused() const override { return paused; }
    void SetPaused(bool value) override { paused = value; }
};

class PeriodicBoostsViewTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Prefabs::Register("test/BoostOffer", [](engine::SceneObject& root) {
            engine::ui::RectOf(root);
            root.AddComponent<engine::ui::Button>();
        });
        engine::Scene& scene = LoadEmptyScene();
        view = &scene.CreateObject("Boosts").AddComponent<PeriodicBoostsView>();
        // Only these three types get a template. The tests rely on the other types having none to
        // see that such offers show nothing.
        for (auto* t :
             {&view->MinionSpawnTemplate, &view->MinionSpeedTemplate, &view->FreshRecruitsTemplate})
            t->prefab = "test/BoostOffer";
        // Hidden at first, so that finding it active later shows that the offer's button opened
        // it.
        popup = &scene.CreateObject("DidozoPopup");
        popup->SetActive(false);
        view->MinionSpawnView = popup;
    }
    // The button of a type on screen goes; its place frees without a shrinking slot.
    void Remove(T type) {
        // Destroys the button directly instead of calling UnloadBoost, so no slide has to finish.
        // The type must be on screen, as at() throws for a missing key; the frames afterwards let
        // the view free the place and bring on a waiting offer.
        engine::Engine::Destroy(view->activeBoosts.at(type)->object());
        RunFrames(2);
    }
    PeriodicBoostsView* view = nullptr;
    engine::SceneObject* popup = nullptr;
};

TEST_F(PeriodicBoostsViewTest, AThirdOfferWaitsPausedAndQueuedOffersComeOnInTypeOrder) {
    FakeBooster spawn, speed, fresh;
    view->LoadBoost(T::FreshRecruits, &fresh);
    view->LoadBoost(T::MinionSpeed, &speed);
    // Recruits and speed hold both places by now, so this one is queued and paused. It comes on
    // when recruits is removed.
    view->LoadBoost(T::MinionSpawn, &spawn);
    EXPECT_EQ(view->activeBoosts.size(), 2u);
    EXPECT_TRUE(spawn.paused);
    Remove(T::FreshRecruits);
    EXPECT_TRUE(view->activeBoosts.contains(T::MinionSpawn));
    EXPECT_FALSE(spawn.paused) << "dequeued offers run again";

    // Two waiting at once leave lowest type first, whatever order they came in.
    view->LoadBoost(T::FreshRecruits, &fresh);
    Remove(T::MinionSpeed);
    view->LoadBoost(T::MinionSpeed, &speed);
    // Removing speed let the waiting recruits offer in, so spawn and recruits are on screen and
    // speed alone waits.
    ASSERT_EQ(view->queuedBoosts.size(), 1u);
    Remove(T::FreshRecruits);
    view->LoadBoost(T::FreshRecruits, &fresh);
    EXPECT_EQ(view->queuedBoosts.begin()->first, T::FreshRecruits);
    Remove(T::MinionSpawn);
    EXPECT_TRUE(view->activeBoosts.contains(T::MinionSpeed));
}

TEST_F(PeriodicBoostsViewTest, DuplicatesOnlyLogAndTypesWithoutAButtonShowNothing) {
    FakeBooster a, b, c;
    view->LoadBoost(T::MinionSpawn, &a);
    view->LoadBoost(T::MinionSpawn, &b);
    view->LoadBoost(T::MinionSpeed, &a);
    view->LoadBoost(T::FreshRecruits, &c);
    view->LoadBoost(T::FreshRecruits, &b);
    // The strip is full here and one offer waits, yet these types are not queued either: the
    // counts below stay at two and one.
    for (T none : {T::AutoCollect, T::DropRate, T::ManaRegen}) view->LoadBoost(none, &b);
    EXPECT_EQ(view->activeBoosts.size(), 2u);
    EXPECT_EQ(view->queuedBoosts.size(), 1u);
    EXPECT_EQ(view->queuedBoosts.at(T::FreshRecruits), &c) << "the first queued stays";
    // This booster was only ever offered as a duplicate or for a type without a button, and a
    // refused offer must not pause it.
    EXPECT_FALSE(b.paused);
    int active = 0, queued = 0;
    for (const std::string& line : LogTexts()) {
        active += line.find("Active duplicate boost detected") != std::string::npos;
        queued += line.find("Queued duplicate boost detected") != std::string::npos;
    }
    EXPECT_EQ(active, 1);
    EXPECT_EQ(queued, 1);
}

// A booster without timings offers every other frame: each notice is logged once a type, and
// another type still gets its own.
TEST_F(PeriodicBoostsViewTest, RepeatedOffersLogEachNoticeOnceAType) {
    FakeBooster a, b;
    // The first round shows the spawn offer, the second logs it as a duplicate and the third is
    // silent. DropRate and ManaRegen log in the first round only, so their six offers give two
    // lines.
    for (int i = 0; i < 3; ++i) {
        view->LoadBoost(T::MinionSpawn, &a);
        for (T none : {T::DropRate, T::ManaRegen}) view->LoadBoost(none, &b);
    }
    view->LoadBoost(T::MinionSpeed, &a);
    view->LoadBoost(T::MinionSpeed, &b);
    EXPECT_EQ(view->activeBoosts.size(), 2u) << "the offers themselves are handled as before";
    int active = 0, noButton = 0;
    for (const std::string& line : LogTexts()) {
        active += line.find("Active duplicate boost detected") != std::string::npos;
        noButton += line.find("No button for boost type") != std::string::npos;
    }
    EXPECT_EQ(active, 2) << "once for the spawn offer, once for the speed offer";
    EXPECT_EQ(noButton, 2) << "once for drop rate, once for mana regeneration";
}

TEST_F(PeriodicBoostsViewTest, TheButtonOpensItsPopupAndUnloadClosesAndSlidesItOut) {
    FakeBooster a;
    view->LoadBoost(T::MinionSpawn, &a);
    PeriodicBoostButton* offer = view->activeBoosts.at(T::MinionSpawn).get();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Type, T::MinionSpawn);
    offer->object().GetComponent<engine::ui::Button>()->onClick.Raise();
    EXPECT_TRUE(popup->activeSelf());
    view->UnloadBoost(T::MinionSpawn);
    // Checked before any frame runs: the popup closes within the call, while the button is given
    // frames to slide out and free its place.
    EXPECT_FALSE(popup->activeSelf());
    RunFrames(60);
    EXPECT_TRUE(view->activeBoosts.empty()) << "slid out, destroyed, place freed";
}

TEST_F(PeriodicBoostsViewTest, AShrinkingSlotFreesThePlaceAfterItsTime) {
    FakeBooster a;
    engine::SceneObject& slot = engine::Scenes::Active()->CreateObject("Slot");
    slot.SetParent(&view->object());
    engine::ui::RectOf(slot);
    ScaleDownUI& shrink = slot.AddComponent<ScaleDownUI>();
    shrink.Time = 0.5f;
    // The slot outlives its shrinking, so the place must come free from the shrink ending and not
    // from the slot being destroyed.
    shrink.DestroyOnComplete = false;
    view->LoadBoost(T::MinionSpawn, &a);
    PeriodicBoostButton* offer = view->activeBoosts.at(T::MinionSpawn).get();
    offer->object().SetParent(&slot);
    engine::Engine::Destroy(offer->object());
    // Ten frames of 0.02 s make 0.2 s, inside the slot's 0.5 s; thirty more reach 0.8 s, past its
    // end.
    RunFrames(10, 0.02);
    EXPECT_TRUE(view->activeBoosts.contains(T::MinionSpawn)) << "held while the slot shrinks";
    RunFrames(30, 0.02);
    EXPECT_FALSE(view->activeBoosts.contains(T::MinionSpawn));
}

}  // namespace
}  // namespace dusk::test
