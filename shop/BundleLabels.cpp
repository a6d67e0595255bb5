/*
 * Shows the time left for each kind of bundle, rewritten on the tick. BundleCountdownLabel::OnTick
 * does the shared work and the derived labels supply the Span: three subtract UtcNow from a reset
 * time, the starter one asks the offers manager.
 */
#include "shop/BundleLabels.h"

#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "shop/VladSpecialOffersManager.h"

namespace dusk {

void BundleCountdownLabel::OnCreate() {
    // A label assigned beforehand is kept; the object's own is the fallback.
    if (!_tmp) _tmp = object().GetComponent<engine::ui::Label>();
    if (_tmp) _text = _tmp->text;
}

void BundleCountdownLabel::OnTick() {
    engine::ui::Label* label = _tmp.get();
    if (!label || !Ready()) return;
    const std::string term = platform::Localization::GetTranslation(Key()).value_or("");
    // The raw count passes into TimeSpan, so Ticks and TimeSpan must share a unit.
    label->text = TextReplace::ProcessDynamicText(
        TextReplace::ProcessFormatTags(term),
        TextReplace::KeyValuePairs{
            {"time", NumberFilter::Duration(platform::TimeSpan{Span().count()}, 2)}});
}

Ticks DailyBundlesLabel::Span() const {
    return DateTimeManager::ResetTime() - DateTimeManager::UtcNow();
}

Ticks MonthlyBundlesLabel::Span() const {
    return DateTimeManager::ResetTimeMonthly() - DateTimeManager::UtcNow();
}

Ticks ValueBundlesLabel::Span() const {
    return DateTimeManager::ResetTimeWeekly() - DateTimeManager::UtcNow();
}

bool StarterBundlesLabel::Ready() const { return VladSpecialOffersManager::IsReady(); }

Ticks StarterBundlesLabel::Span() const {
    const VladSpecialOffersManager* offers = VladSpecialOffersManager::Instance();
    // Checks for the manager itself, so Span does not rely on Ready having been asked.
    return offers ? offers->StarterPackTimeLeft() : Ticks::zero();
}

}  // namespace dusk
