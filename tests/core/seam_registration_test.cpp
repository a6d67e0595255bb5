// The lower folders reach the higher ones through interfaces the higher classes register when
// the program starts; a program that links the game finds every one of them registered (a
// registration dropped by a move or a link change would silently turn the feature off).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/ICampaign.h"
#include "core/audio/IResearchProgress.h"
#include "core/audio/IScreenCover.h"
#include "core/config/IBattleSettingsSource.h"
#include "core/notify/INotificationScheduler.h"
#include "core/patch/IPatchDialog.h"
#include "core/rating/IPopupFinder.h"
#include "core/rewards/ICurrencyCollector.h"
#include "core/rewards/IRewardItemLookup.h"
#include "core/rewards/ISeasonalEvent.h"
#include "core/save/ICloudSaveQueue.h"
#include "core/settings/ISettingsScreen.h"
#include "core/startup/IPlayerLogin.h"
#include "core/startup/IStageProgress.h"
#include "core/startup/ITutorialBattle.h"
#include "core/startup/ITutorialState.h"
#include "economy/ICampaignProgress.h"
#include "economy/IInventory.h"
#include "economy/IMinionPortraits.h"
#include "inventory/IMinionModels.h"
#include "online/ICurrencyBalances.h"
#include "ui/IWallet.h"

namespace dusk {
namespace {

// Pairs an interface name with a check in one table, then runs the checks in a loop and expects
// true from each. Most rows compare a static accessor's result with null; two call a Get() that
// reports a gap by throwing. The test registers nothing itself, so the outcome rests on what
// start-up and linking have already put in place. A failed row does not stop the loop, so one run
// lists the gaps together.
struct Seam {
    std::string name;
    // Holds the check, not its result: the accessor is called when the loop invokes it. The
    // lambdas capture nothing.
    std::function<bool()> registered;
};

TEST(SeamRegistration, EveryInterfaceALowerFolderCallsIsRegisteredByTheGame) {
    // Nothing here discovers interfaces, so a new one needs its own row. ISeasonalEvent takes two
    // because Halloween() and Christmas() are separate accessors, and one may be null while the
    // other is not.
    const std::vector<Seam> seams = {
        {"ICampaign", [] { return battle::ICampaign::Registered() != nullptr; }},
        {"IResearchProgress", [] { return IResearchProgress::Registered() != nullptr; }},
        {"IScreenCover", [] { return IScreenCover::Registered() != nullptr; }},
        {"IBattleSettingsSource", [] { return IBattleSettingsSource::Registered() != nullptr; }},
        {"INotificationScheduler", [] { return INotificationScheduler::Registered() != nullptr; }},
        {"IPatchDialog", [] { return IPatchDialog::Registered() != nullptr; }},
        {"IPopupFinder", [] { return IPopupFinder::Registered() != nullptr; }},
        {"ICurrencyCollector", [] { return ICurrencyCollector::Registered() != nullptr; }},
        {"IRewardItemLookup", [] { return IRewardItemLookup::Registered() != nullptr; }},
        {"ISeasonalEvent Halloween", [] { return ISeasonalEvent::Halloween() != nullptr; }},
        {"ISeasonalEvent Christmas", [] { return ISeasonalEvent::Christmas() != nullptr; }},
        {"ICloudSaveQueue", [] { return ICloudSaveQueue::Registered() != nullptr; }},
        {"ISettingsScreen", [] { return ISettingsScreen::Registered() != nullptr; }},
        {"IPlayerLogin", [] { return IPlayerLogin::Registered() != nullptr; }},
        {"IStageProgress", [] { return IStageProgress::Registered() != nullptr; }},
        {"ITutorialBattle", [] { return ITutorialBattle::Registered() != nullptr; }},
        {"ITutorialState", [] { return ITutorialState::Registered() != nullptr; }},
        {"ICampaignProgress",
         [] {
             // Returning at all counts as registered, so the result of Get() is dropped. The catch
             // turns std::logic_error into false, which lets the loop name this row and go on; an
             // exception of another type would end the test here.
             try {
                 ICampaignProgress::Get();
                 return true;
             } catch (const std::logic_error&) {
                 return false;
             }
         }},
        {"IInventory", [] { return IInventory::Registered() != nullptr; }},
        {"IMinionPortraits", [] { return IMinionPortraits::Registered() != nullptr; }},
        {"IMinionModels",
         [] {
             try {
                 IMinionModels::Get();
                 return true;
             } catch (const std::logic_error&) {
                 return false;
             }
         }},
        {"ICurrencyBalances", [] { return ICurrencyBalances::Registered() != nullptr; }},
        {"IWallet", [] { return IWallet::Registered() != nullptr; }},
    };
    // The name is streamed because the failed expression reads the same for each row.
    for (const Seam& seam : seams) EXPECT_TRUE(seam.registered()) << seam.name;
}

}  // namespace
}  // namespace dusk
