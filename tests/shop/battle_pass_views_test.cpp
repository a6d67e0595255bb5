// The battle pass screen's parts: tier rows locked until reached, free and premium rewards
// claimable and claimed once from the track (premium only with the pass, its lock hiding the
// moment the pass turns premium), the lock row's texts, and the tier skip paid in Blood: exactly
// the cost is enough, one less is not, and the last tier refuses it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inventory/views/RewardView.h"
#include "shop/BattlePassManager.h"
#include "shop/BattlePassPopupView.h"
#include "shop/BattlePassTierLockView.h"
#include "shop/BattlePassTierView.h"
#include "tests/shop/BattlePassFixture.h"

namespace dusk::test {
namespace {

using namespace std::chrono;
using battle_pass::BattlePassManager;
using battle_pass::BattlePassRewardView;
using battle_pass::BattlePassTierLockView;
using battle_pass::BattlePassTierView;
using Type = BattlePassRewardView::RewardType;

// Rows are built by hand, so a test can read the very labels, locks and buttons the views change.
// A test first writes the pass state into Entry(12), then asks for a row, and the frame run there
// lets the views take that state in.
class BattlePassViewsTest : public BattlePassTest {
  protected:
    // A row for `tier` with both rewards, as the screen builds it.
    BattlePassTierView& Row(int tier) {
        // The argument is an index from 0, so Row(2) is the row numbered 3.
        engine::SceneObject& row = engine::Scenes::Active()->CreateObject("Tier");
        // The row is switched off until its label, lock and both rewards are wired; switching it
        // on earlier would start the views with unset fields.
        row.SetActive(false);
        auto& view = row.AddComponent<BattlePassTierView>();
        view.Locked = &row.CreateChild("Locked");
        view.Tier = &row.CreateChild("Number").AddComponent<engine::ui::Label>();
        view.FreeReward = &Reward(row, "Free", Type::Free);
        view.PremiumReward = &Reward(row, "Premium", Type::Premium);
        row.SetActive(true);
        // The two amounts differ so that the sum paid tells which rewards were given: 1 is free
        // only, 10 is premium only, 11 is both.
        view.SetModel(tier, BloodReward(1), BloodReward(10));
        RunFrames(1);
        return view;
    }
    static BattlePassRewardView& Reward(engine::SceneObject& row, const char* name, Type type) {
        engine::SceneObject& o = row.CreateChild(name);
        // The button sits on the same object as the reward view, because Pressable looks for it
        // there and uses the result without a null check.
        o.AddComponent<engine::ui::Button>();
        auto& view = o.AddComponent<BattlePassRewardView>();
        view.Type = type;
        view.Reward = &o.CreateChild("Tile").AddComponent<quest::RewardView>();
        view.Collected = &o.CreateChild("Collected");
        view.Notification = &o.CreateChild("Notification");
        view.Lock = &o.CreateChild("Lock");
        return view;
    }
    static bool Pressable(const BattlePassRewardView& r) {
        return r.object().GetComponent<engine::ui::Button>()->interactable;
    }
};

// One pass state and one row seen against it, with what each part of that row must show.
struct ClaimCase {
    const char* name;
    bool premium;
    // A count, while the row below is an index: 3 reached opens rows 0, 1 and 2, and row 3 is the
    // first locked one.
    int reached;  // tiers reached
    int row;
    // The last flag is the cover over the whole row; the premium reward's own lock depends on the
    // pass alone and is checked against the premium flag.
    bool freeClaimable, premiumClaimable, locked;
};
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class PassClaims : public BattlePassViewsTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(PassClaims, ARowIsClaimableOnceReachedAndItsPremiumRewardOnlyWithThePass) {
    const ClaimCase& c = GetParam();
    // Set before the row is built, so the first frame of the views already sees it.
    Entry(12) = Data(c.premium, c.reached);
    BattlePassTierView& row = Row(c.row);
    EXPECT_EQ(row.Tier->text, std::to_string(c.row + 1));
    EXPECT_EQ(row.Locked->activeSelf(), c.locked);
    EXPECT_EQ(Pressable(*row.FreeReward), c.freeClaimable);
    EXPECT_EQ(row.FreeReward->Notification->activeSelf(), c.freeClaimable);
    EXPECT_EQ(Pressable(*row.PremiumReward), c.premiumClaimable);
    EXPECT_EQ(row.PremiumReward->Lock->activeSelf(), !c.premium);
    const double blood = IdleManager::PremiumCurrency();
    // The presses call the view directly, past the button's interactable flag, so the claim itself
    // has to refuse a locked or already collected reward.
    row.FreeReward->PressedButton();
    row.PremiumReward->PressedButton();
    row.FreeReward->PressedButton();  // a second press pays nothing more
    RunFrames(1);
    // With premium_reached the gain is 1 + 10 = 11; a second free payment would make it 12. Both
    // unreached cases must give exactly 0.
    EXPECT_EQ(IdleManager::PremiumCurrency() - blood,
              (c.freeClaimable ? 1 : 0) + (c.premiumClaimable ? 10 : 0));
    EXPECT_EQ(row.FreeReward->Collected->activeSelf(), c.freeClaimable);
    EXPECT_FALSE(Pressable(*row.FreeReward)) << "claimed or not claimable";
}

// Rows 2 and 3 stand on either side of the border at three reached tiers, one for a player without
// the pass; the premium cases take rows further from it.
INSTANTIATE_TEST_SUITE_P(
    Pass, PassClaims,
    testing::Values(ClaimCase{"free_reached", false, 3, 2, true, false, false},
                    ClaimCase{"free_not_reached", false, 3, 3, false, false, true},
                    ClaimCase{"premium_reached", true, 3, 0, true, true, false},
                    ClaimCase{"premium_not_reached", true, 3, 5, false, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(BattlePassViewsTest, APremiumRewardOfAReachedTierOpensTheMomentThePassIsBought) {
    // Two tiers reached make row 1 the last open one, so the missing pass is the only thing that
    // holds its premium reward back.
    Entry(12) = Data(false, 2);
    BattlePassTierView& row = Row(1);
    EXPECT_FALSE(Pressable(*row.PremiumReward));
    EXPECT_TRUE(row.PremiumReward->Lock->activeSelf());
    BattlePassManager::UnlockPremium();
    // The row is not rebuilt and gets no new model: the view has to notice the purchase within
    // this one frame.
    RunFrames(1);
    EXPECT_TRUE(Pressable(*row.PremiumReward));
    EXPECT_FALSE(row.PremiumReward->Lock->activeSelf()) << "the lock hides in the same frame";
}

// A wallet and a starting tier, with whether the purchase must go through.
struct SkipCase {
    const char* name;
    double blood;
    int tier;
    bool skipped;
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.name; }

class PassSkip : public BattlePassViewsTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(PassSkip, ASkipTakesTheCostAndOneTierTogetherOrNothing) {
    const SkipCase& c = GetParam();
    Entry(12) = Data(false, c.tier);
    IdleManager::Instance()->premiumCurrency->Value = c.blood;
    // The returned flag, the tier and the wallet are checked together, so a skip that charges
    // without moving the tier fails, and so does a free one.
    EXPECT_EQ(BattlePassTierLockView::BuySkip(), c.skipped);
    EXPECT_EQ(BattlePassManager::CurrentTier(), c.tier + (c.skipped ? 1 : 0));
    // With 50 Blood at tier 3 the player ends at tier 4 with 0; with 49 both numbers stay as they
    // were.
    EXPECT_DOUBLE_EQ(IdleManager::PremiumCurrency(), c.blood - (c.skipped ? 50 : 0));
}

// The last case has ten times the cost in hand, so only the tier limit can be the reason for its
// refusal.
INSTANTIATE_TEST_SUITE_P(Pass, PassSkip,
                         testing::Values(SkipCase{"exactly_the_cost", 50, 3, true},
                                         SkipCase{"one_less", 49, 3, false},
                                         SkipCase{"at_the_last_tier", 500, 10, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(BattlePassViewsTest, TheManagerRefusesASkipPastTheLastTier) {
    Entry(12) = Data(true, 10);
    // This goes past BuySkip and its price, so the limit of ten has to hold in the manager as
    // well.
    BattlePassManager::SkipTier();
    EXPECT_EQ(BattlePassManager::CurrentTier(), 10);
}

TEST_F(BattlePassViewsTest, TheLockRowTellsWhenTheNextTierOpensOrOffersIt) {
    // The tenth day with two tiers a day: twenty open, of ten; a free player on day 3 at tier 6.
    SetNow(Utc(2026y / December / 3, 12));
    // Six tiers are reached, so the row speaks of tier 7, which is not open yet and gets a
    // countdown.
    Entry(12) = Data(false, 6);
    engine::SceneObject& o = engine::Scenes::Active()->CreateObject("TierLock");
    auto& lock = o.AddComponent<BattlePassTierLockView>();
    lock.Unlock = &o.CreateChild("Text").AddComponent<engine::ui::Label>();
    RunFrames(1);
    const std::string opens = lock.Unlock->text;
    EXPECT_NE(opens.find("7"), std::string::npos) << opens;
    // Only the first two characters of the popup's countdown are looked for, which ties the row to
    // the same remaining time without fixing its wording.
    EXPECT_NE(opens.find(battle_pass::BattlePassPopupView::Countdown().substr(0, 2)),
              std::string::npos)
        << opens;
    // The entry is changed in place and the row is told nothing; the next frame must bring the new
    // text, now about tier 6.
    Entry(12).Tier = 5;
    RunFrames(1);
    EXPECT_NE(lock.Unlock->text, opens) << "tier 6 is open: offered, not counted down";
    EXPECT_NE(lock.Unlock->text.find("6"), std::string::npos) << lock.Unlock->text;
}

}  // namespace
}  // namespace dusk::test
