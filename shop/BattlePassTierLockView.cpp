/*
 * Drives the lock row's text, the paid tier skip with its questions, and two small buttons. A
 * press asks first; a yes goes to Confirmed, which tries BuySkip and, if that is refused below the
 * last tier, asks a second question leading to the Blood shop. BuySkip does the checking, so the
 * balance and tier count as they are at the answer, not at the press.
 */
#include "shop/BattlePassTierLockView.h"

#include "core/save/DataManager.h"
#include "core/text/TextReplace.h"
#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/Preferences.h"
#include "platform/localization/Localization.h"
#include "shop/BattlePassManager.h"
#include "shop/BattlePassPopupView.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk::battle_pass {

namespace {

// A missing translation shows its key, so the text is still traceable.
std::string Term(const std::string& key) {
    return platform::Localization::GetTranslation(key).value_or(key);
}

GUIManager::QuestionPopupStyling Styling() {
    GUIManager::QuestionPopupStyling s;
    s.NoButtonType = ConfirmationHelper::ButtonType::Blue;
    s.TitleGradient = ConfirmationHelper::GradientType::Ability;
    return s;
}

std::string BloodIcon() { return StyleGuide::CurrencyIconString(CurrencyType::Blood, 150); }

}  // namespace

void BattlePassTierLockView::OnCreate() {
    _battlePassPopup = object().GetComponentInParent<BattlePassPopupView>(true);
    if (auto* button = object().GetComponent<engine::ui::Button>())
        button->onClick.Add(this, &BattlePassTierLockView::PressedButton);
}

void BattlePassTierLockView::OnTick() {
    engine::ui::Label* unlock = Unlock.get();
    if (!unlock) return;
    const int next = BattlePassManager::NextTier();
    // With a MaxTier of 10, a next tier of 11 shows the countdown, while 10 still offers the
    // unlock.
    if (next > BattlePassManager::MaxTier())
        unlock->text = TextReplace::ProcessDynamicText(
            Term("Battlepass/TierOpensIn"),
            {{"tier", std::to_string(next)}, {"time", BattlePassPopupView::Countdown()}});
    else
        unlock->text = TextReplace::ProcessDynamicText(Term("Battlepass/UnlockTier"),
                                                       {{"tier", std::to_string(next)}});
}

bool BattlePassTierLockView::BuySkip() {
    const int cost = BattlePassManager::Settings().TierBloodCost;
    // A negative cost is refused because -cost would then add Blood; a cost of 0 passes and skips
    // for free.
    if (!BattlePassManager::Season() || BattlePassManager::ReachedMaxTier() || cost < 0 ||
        IdleManager::PremiumCurrency() < cost)
        return false;
    IdleManager::AddPremiumCurrency(-cost, 0);
    BattlePassManager::SkipTier();
    // The charge and the tier reach the disk in one write.
    DataManager::SaveQueue();
    // The charge and the skip are already applied here, so a failed write is logged and the result
    // stays true.
    if (!platform::Preferences::Flush()) engine::Log::Error("BattlePass: the skip's write failed");
    return true;
}

void BattlePassTierLockView::PressedButton() {
    Question q;
    q.titleKey = "SkipTierQ";
    q.questionKey = "SkipTierText";
    q.yesKey = "ValueAndIcon";
    q.yesReplaceKeys =
        Question::Pairs{{"value", std::to_string(BattlePassManager::Settings().TierBloodCost)},
                        {"icon", BloodIcon()}};
    q.noKey = "NotNow";
    // The answer holds a Ref and tests it, since the row may be gone when the player replies.
    q.answer = [self = engine::Ref<BattlePassTierLockView>(this)](bool yes) {
        if (yes)
            if (BattlePassTierLockView* v = self.get()) v->Confirmed();
    };
    const auto styling = Styling();
    GUIManager::ShowQuestion(q, &styling);
}

void BattlePassTierLockView::Confirmed() {
    // BuySkip gives no reason for a refusal, so the last tier is ruled out here before Blood is
    // offered; in that case the answer ends silently.
    if (BuySkip() || BattlePassManager::ReachedMaxTier()) return;
    Question q;
    q.titleKey = "SkipTierQ";
    q.questionKey = "SkipTierNotEnough";
    q.questionReplaceKeys = Question::Pairs{{"icon", BloodIcon()}};
    q.yesKey = "Shop";
    q.noKey = "Okay";
    // Captures the popup's Ref instead of this row, so the answer does not depend on the row still
    // existing.
    q.answer = [popup = _battlePassPopup](bool yes) {
        if (!yes) return;
        GUIManager::ShowBloodPack(BattlePassManager::Settings().TierBloodCost);
        if (BattlePassPopupView* p = popup.get()) p->Hide();
    };
    const auto styling = Styling();
    GUIManager::ShowQuestion(q, &styling);
}

void BattlePassPremiumButton::OnTick() {
    // Waits for the clock before asking about the pass; nothing in this class shows the button
    // again.
    if (DateTimeManager::IsReady() && BattlePassManager::Premium()) object().SetActive(false);
}

// Sets neither an answer nor a noKey, as the question only informs.
void BattlePassInfoButton::PressedButton() {
    Question q;
    q.titleKey = TitleKey;
    q.questionKey = MessageKey;
    q.yesKey = ButtonKey;
    q.titleSheet = TitleSheet;
    q.questionSheet = MessageSheet;
    q.yesSheet = ButtonSheet;
    GUIManager::QuestionPopupStyling styling;
    styling.YesButtonType = ConfirmationHelper::ButtonType::Blue;
    styling.TitleGradient = ConfirmationHelper::GradientType::Ability;
    GUIManager::ShowQuestion(q, &styling);
}

}  // namespace dusk::battle_pass
