/*
 * Sums gains into one label and times its fade with a single counter that Add rewinds and OnTick
 * advances.
 */
#include "ui/CurrencyGainLabel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/text/NumberFilter.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace dusk {

void CurrencyGainLabel::Add(double value) {
    counter = 0;
    amount += value;
}

void CurrencyGainLabel::OnCreate() {
    tmp = object().GetComponent<engine::ui::Label>();
    // Starts expired, so the label stays invisible until the first Add sets the counter back to 0.
    counter = duration;
}

void CurrencyGainLabel::OnTick() {
    engine::ui::Label* label = tmp.get();
    if (counter >= duration) {
        if (label) label->color.a = 0;
        return;
    }
    if (label) {
        // The sum is shown as a single-precision value rounded up, so 6.6 reads as 7.
        const double shown = std::ceil(static_cast<double>(static_cast<float>(amount)));
        label->text = fmt::format("+{}", NumberFilter::Format(shown, true));
        // Alpha is the seconds left, held at 1: with duration 5, a counter of 4.4 gives 0.6.
        label->color.a = std::min(duration - counter, 1.0f);
    }
    counter += engine::Time::delta();
    if (counter >= duration) amount = 0;
}

}  // namespace dusk
