#pragma once
// A UI text bound to a localization term ("sheet/key"). It translates when enabled and again
// after every language change, turns the square-bracket markup into rich-text tags and then
// fills placeholders from its pairs; a term without text shows "No i2L found [sheet/key]".
#include <string>

#include "core/save/SerializableDictionary.h"
#include "core/text/TextReplace.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class Label_i2L : public engine::Behaviour {
  public:
    using Pairs = plover_serializable_collections::SerializableDictionary<std::string, std::string>;

    engine::Ref<engine::ui::Label> label;
    bool translateOnEnable = true;
    bool translateOnLanguageChange = true;
    std::string sheet;
    std::string key;
    bool useDynamicTextReplace = false;
    // Placeholder name to value, in the order of adding.
    Pairs dynamicKeyValuePairs;

    void SetLabel(std::string sheet, std::string key, bool reloadLabelText);
    void SetDynamicLabel(std::string sheet, std::string key,
                         const TextReplace::KeyValuePairs& keyValuePairs, bool reloadLabelText);
    // The pairs stay.
    void DisableDynamicTextReplace();
    void ReloadLabelText();
    // Sets the label's text from the term; does nothing without a label.
    void TranslateLabel();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The pairs in their order of adding: the stored list's order, then entries added to the
    // dictionary directly.
    TextReplace::KeyValuePairs OrderedPairs() const;
    bool following_ = false;  // subscribed to the language change
};

}  // namespace dusk
