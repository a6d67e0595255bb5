#include "core/patch/PatchController.h"

#include <exception>

#include "core/patch/PatchManager.h"
#include "core/types/CurrencyType.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "platform/app/Links.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

Question PatchQuestion(const char* key, const char* yes, const char* no) {
    Question q;
    q.questionKey = key;
    q.questionSheet = "TextArea";
    q.questionReplaceKeys =
        Question::Pairs{{"amount", std::to_string(PatchManager::BloodReward())},
                        {"icon", StyleGuide::CurrencyIconString(CurrencyType::Blood, 150)}};
    q.yesKey = yes;
    q.noKey = no;
    q.centered = true;
    return q;
}

}  // namespace

void PatchController::ClaimReward() {
    IdleManager::AddCurrencyWithAnimation(CurrencyType::Blood, PatchManager::BloodReward());
    PatchManager::PatchRewardClaimed();
}

void PatchController::PressedUpdate() { platform::Links::OpenStorePage(); }

void PatchController::OnStart() { StartRoutine(Show()); }

engine::Routine<> PatchController::Show() {
    co_await engine::Seconds(kDelaySeconds);
    try {
        if (PatchManager::CanClaimPatchReward()) {
            Question q = PatchQuestion("PatchThanks", "Claim", "");
            q.answer = [self = engine::Ref<PatchController>(this)](bool) {
                if (PatchController* c = self.get()) c->ClaimReward();
            };
            GUIManager::ShowQuestion(q);
        } else if (PatchManager::HasNewPatch()) {
            Question q = PatchQuestion("PatchNew", "Update", "NotNow");
            q.answer = [self = engine::Ref<PatchController>(this)](bool yes) {
                if (PatchController* c = self.get(); c && yes) c->PressedUpdate();
            };
            GUIManager::ShowQuestion(q);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("PatchController: {}", e.what());
        throw;
    }
}

}  // namespace dusk
