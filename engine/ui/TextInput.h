#pragma once
// A one-line text field: a click focuses it, typed text goes in (up to characterLimit, digits
// only for the number kinds), Backspace deletes, Enter submits and Escape leaves it. Its text
// is shown on `textComponent`, the placeholder while it is empty.
#include <string>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace dusk::engine::ui {

class Label;

enum class ContentType : uint8_t { Standard, IntegerNumber, DecimalNumber };

class TextInput : public Selectable, public IPointerClickHandler {
  public:
    Ref<Label> textComponent;
    Ref<Label> placeholder;
    int characterLimit = 0;  // 0: no limit
    ContentType contentType = ContentType::Standard;
    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;
    Event<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { Set(std::move(t), true); }
    void SetTextWithoutNotify(std::string t) { Set(std::move(t), false); }
    // Raises onSubmit with the text, as Enter does.
    void Submit();

    bool isFocused() const;
    void ActivateInputField();
    void DeactivateInputField();
    static TextInput* focused();

    void OnPointerClick(PointerEventData& e) override;
    void ApplyState() override;
    void OnDisable() override;
    // Reads this frame's keys and text while focused (the event system calls it).
    void ProcessKeys();

  private:
    void Set(std::string t, bool notify);
    std::string Filter(const std::string& typed) const;
    std::string text_;
};

}  // namespace dusk::engine::ui
