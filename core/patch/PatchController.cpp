/*
 * Waits in a routine started with the object, then puts at most one question to the registered
 * dialog, chosen by what PatchManager reports. The player's answer comes back through a callback
 * that leads to ClaimReward or PressedUpdate.
 */
#include "core/patch/PatchController.h"

#include <exception>
#include <functional>
#include <utility>

#include "core/patch/IPatchDialog.h"
#include "core/patch/PatchManager.h"
#include "core/rewards/ICurrencyCollector.h"
#include "core/types/CurrencyType.h"
#include "engine/Log.h"
#include "platform/app/Links.h"

namespace dusk {

namespace {

// With no dialog registered the answer is dropped and never called.
void Ask(const char* key, const char* yes, const char* no, std::function<void(bool)> answer) {
    if (IPatchDialog* dialog = IPatchDialog::Registered())
        dialog->Ask(key, yes, no, PatchManager::BloodReward(), std::move(answer));
}

}  // namespace

void PatchController::ClaimReward() {
    if (ICurrencyCollector* collector = ICurrencyCollector::Registered())
        collector->AddCurrencyWithAnimation(CurrencyType::Blood, PatchManager::BloodReward());
    PatchManager::PatchRewardClaimed();
}

void PatchController::PressedUpdate() { platform::Links::OpenStorePage(); }

void PatchController::OnStart() { StartRoutine(Show()); }

engine::Routine<> PatchController::Show() {
    co_await engine::Seconds(kDelaySeconds);
    try {
        // The two branches cannot both hold: a claimable reward needs the offered version text to
        // equal the running one, and equal texts never give a higher number.
        if (PatchManager::CanClaimPatchReward()) {
            // Holds a Ref and tests it, because the answer may come after the controller is gone.
            // The choice is ignored, as the only button shown is the claim.
            Ask("PatchThanks", "Claim", "", [self = engine::Ref<PatchController>(this)](bool) {
                if (PatchController* c = self.get()) c->ClaimReward();
            });
        } else if (PatchManager::HasNewPatch()) {
            Ask("PatchNew", "Update", "NotNow",
                [self = engine::Ref<PatchController>(this)](bool yes) {
                    if (PatchController* c = self.get(); c && yes) c->PressedUpdate();
                });
        }
    } catch (const std::exception& e) {
        engine::Log::Error("PatchController: {}", e.what());
        throw;
    }
}

}  // namespace dusk
