#include "battle/views/BoostViews.h"

#include <fmt/format.h>

#include "core/text/NumberFilter.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace dusk {

namespace boost_text {

std::string Format(const std::string& format, const std::string& a, const std::string& b) {
    try {
        return fmt::vformat(format, fmt::make_format_args(a, b));
    } catch (const fmt::format_error& e) {
        engine::Log::Warning("[Periodic Boost] Message format \"{}\": {}", format, e.what());
        return format;
    }
}

std::string Term(const std::string& term, const TextReplace::KeyValuePairs& values) {
    const std::string text =
        TextReplace::ProcessFormatTags(platform::Localization::GetTranslation(term).value_or(""));
    return TextReplace::ProcessDynamicText(text, values);
}

std::string Percent(double modifier) { return NumberFilter::Format(modifier * 100, true); }
std::string Duration(double seconds) { return NumberFilter::Duration(seconds, 0); }

std::string LabelText(const engine::ui::Label* label) { return label ? label->text : ""; }
void SetLabelText(engine::ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

}  // namespace boost_text

std::string BoosterDidozoAidView::Message(const BoosterDidozoAidController& c) const {
    TextReplace::KeyValuePairs values;
    values.emplace("amount", std::to_string(c.Amount()));
    return boost_text::Term("Battle/DidozoAidBoosterMessage", values);
}

std::string BosterMinionSpeedView::Message(const BoosterMinionSpeedController& c) const {
    TextReplace::KeyValuePairs values;
    values.emplace("speedPercentage", boost_text::Percent(c.Modifier()));
    values.emplace("duration", boost_text::Duration(BoosterMinionSpeedController::Duration()));
    return boost_text::Term("Battle/MinionSpeedBoosterMessage", values);
}

std::string BosterManaRegenView::Message(const BoosterManaRegenController& c) const {
    return boost_text::Format(message, boost_text::Percent(c.Modifier()),
                              boost_text::Duration(BoosterManaRegenController::Duration()));
}

std::string BoosterDropRateView::Message(const BoosterDropRateController& c) const {
    return boost_text::Format(message, boost_text::Percent(c.Modifier()),
                              boost_text::Duration(BoosterDropRateController::Duration()));
}

std::string BoosterAutoCollectView::Message(const BoosterAutoCollectController&) const {
    return boost_text::Format(message,
                              boost_text::Duration(BoosterAutoCollectController::Duration()));
}

}  // namespace dusk
