/*
 * Writes a kingdom's title into the label on enabling and on each language change while enabled.
 */
#include "campaign/kingdoms/KingdomSelectionTitleLabel.h"

#include "core/config/KingdomsConfiguration.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace dusk {

void KingdomSelectionTitleLabel::OnCreate() {
    if (!_tmp) _tmp = object().GetComponent<engine::ui::Label>();
}

void KingdomSelectionTitleLabel::OnEnable() {
    platform::Localization::OnLocalizeEvent.Add(this, &KingdomSelectionTitleLabel::Show);
    // The language may have changed while the label was not subscribed, so the text is written at
    // once.
    Show();
}

void KingdomSelectionTitleLabel::OnDisable() {
    platform::Localization::OnLocalizeEvent.Remove(this, &KingdomSelectionTitleLabel::Show);
}

std::string KingdomSelectionTitleLabel::Shown(const std::string& title) {
    const std::string term = "Kingdoms/" + title;
    // A title without a term is returned unchanged, and an empty one never forms the bare term
    // "Kingdoms/".
    if (title.empty() || !platform::Localization::HasTerm(term)) return title;
    return platform::Localization::GetTranslation(term).value_or(title);
}

void KingdomSelectionTitleLabel::Show() {
    engine::ui::Label* label = _tmp.get();
    if (!label || !KingdomsConfiguration) return;
    label->text = Shown(KingdomsConfiguration->Value().Title(Index));
}

}  // namespace dusk
