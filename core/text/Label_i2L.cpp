/*
 * Keeps a label's text in step with its term. The setters store the term and, for dynamic labels,
 * the pairs; every path that changes the text ends in TranslateLabel, whether called directly, on
 * enabling or by the language event. The event subscription lasts from OnEnable to OnDisable.
 */
#include "core/text/Label_i2L.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace dusk {

using platform::Localization;

// Leaves the dynamic pairs and their switch alone, so pairs from an earlier SetDynamicLabel still
// fill the new term until DisableDynamicTextReplace is called.
void Label_i2L::SetLabel(std::string newSheet, std::string newKey, bool reloadLabelText) {
    sheet = std::move(newSheet);
    key = std::move(newKey);
    if (reloadLabelText) TranslateLabel();
}

void Label_i2L::SetDynamicLabel(std::string newSheet, std::string newKey,
                                const TextReplace::KeyValuePairs& keyValuePairs,
                                bool reloadLabelText) {
    sheet = std::move(newSheet);
    key = std::move(newKey);
    Pairs pairs;
    // Each pair goes in twice: the dictionary holds the value in force, the list the order of
    // adding.
    for (const auto& [name, value] : keyValuePairs) {
        pairs.emplace(name, value);
        pairs.pairs.emplace_back(name, value);
    }
    dynamicKeyValuePairs = std::move(pairs);
    useDynamicTextReplace = true;
    if (reloadLabelText) TranslateLabel();
}

void Label_i2L::DisableDynamicTextReplace() { useDynamicTextReplace = false; }

void Label_i2L::ReloadLabelText() { TranslateLabel(); }

TextReplace::KeyValuePairs Label_i2L::OrderedPairs() const {
    TextReplace::KeyValuePairs ordered;
    for (const auto& pair : dynamicKeyValuePairs.pairs) {
        // The list gives only the order. The value comes from the dictionary, and a name no longer
        // there is left out.
        const auto entry = dynamicKeyValuePairs.find(pair.Key);
        if (entry != dynamicKeyValuePairs.end()) ordered.emplace(entry->first, entry->second);
    }
    for (const auto& [name, value] : dynamicKeyValuePairs) ordered.emplace(name, value);
    return ordered;
}

void Label_i2L::TranslateLabel() {
    engine::ui::Label* target = label.get();
    // No term named yet: the screen fills the text itself (SetLabel names one later).
    if (!target || (sheet.empty() && key.empty())) return;
    // Markup comes before the placeholders, so a value holding "[b]" is shown as written and does
    // not turn bold.
    std::string text = TextReplace::ProcessFormatTags(
        Localization::GetTranslation(sheet + "/" + key).value_or(""));
    if (useDynamicTextReplace) text = TextReplace::ProcessDynamicText(text, OrderedPairs());
    if (text.empty()) text = "No i2L found [" + sheet + "/" + key + "]";
    target->text = std::move(text);
}

void Label_i2L::OnCreate() {
    if (label) return;
    label = object().GetComponent<engine::ui::Label>();
    engine::Log::Warning("Label: {} has no text component reference; {}", object().name,
                         label ? "using the label on its own object" : "its object has no label");
}

void Label_i2L::OnEnable() {
    if (translateOnEnable) TranslateLabel();
    // The flag keeps a repeated enable from subscribing twice.
    if (translateOnLanguageChange && !following_) {
        Localization::OnLocalizeEvent.Add(this, &Label_i2L::TranslateLabel);
        following_ = true;
    }
}

void Label_i2L::OnDisable() {
    // Tests the flag, not the option, so switching translateOnLanguageChange off while enabled
    // still ends the subscription.
    if (following_) {
        Localization::OnLocalizeEvent.Remove(this, &Label_i2L::TranslateLabel);
        following_ = false;
    }
}

}  // namespace dusk
