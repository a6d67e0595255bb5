#include "engine/ui/TextInput.h"

#include "engine/Reset.h"
#include "engine/input/Input.h"
#include "engine/render/RichText.h"
#include "engine/ui/Label.h"

namespace dusk::engine::ui {
namespace {
Ref<TextInput>& Focus() {
    static ProcessValue<Ref<TextInput>> f;
    return *f;
}
}  // namespace

TextInput* TextInput::focused() { return Focus().get(); }
bool TextInput::isFocused() const { return Focus().get() == this; }

void TextInput::ActivateInputField() {
    if (IsInteractable()) Focus() = this;
}

void TextInput::DeactivateInputField() {
    if (!isFocused()) return;
    Focus().reset();
    onEndEdit.Raise(text_);
}

void TextInput::Set(std::string t, bool notify) {
    if (characterLimit > 0) {
        std::u32string cps = DecodeUtf8(t);
        if (cps.size() > static_cast<size_t>(characterLimit)) {
            // Cut at a code point boundary.
            size_t keep = 0, count = 0;
            while (keep < t.size() && count < static_cast<size_t>(characterLimit)) {
                ++keep;
                while (keep < t.size() && (static_cast<unsigned char>(t[keep]) >> 6) == 2) ++keep;
                ++count;
            }
            t.resize(keep);
        }
    }
    if (t == text_) return;
    text_ = std::move(t);
    if (notify) onValueChanged.Raise(text_);
}

void TextInput::Submit() { onSubmit.Raise(text_); }

std::string TextInput::Filter(const std::string& typed) const {
    if (contentType == ContentType::Standard) return typed;
    std::string out;
    for (char c : typed) {
        bool digit = c >= '0' && c <= '9';
        bool sign = c == '-' && text_.empty() && out.empty();
        bool point = contentType == ContentType::DecimalNumber && c == '.' &&
                     text_.find('.') == std::string::npos && out.find('.') == std::string::npos;
        if (digit || sign || point) out += c;
    }
    return out;
}

void TextInput::ProcessKeys() {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        DeactivateInputField();
        return;
    }
    std::string typed = Filter(Input::inputString());
    if (!typed.empty()) SetText(text_ + typed);  // Set trims to the limit
    if (Input::GetKeyDown(Key::Backspace) && !text_.empty()) {
        std::string t = text_;
        size_t cut = t.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(t[cut]) >> 6) == 2) --cut;
        t.resize(cut);
        SetText(t);
    }
    if (Input::GetKeyDown(Key::Enter)) {
        Submit();
        DeactivateInputField();
    } else if (Input::GetKeyDown(Key::Escape)) {
        DeactivateInputField();
    }
}

void TextInput::OnPointerClick(PointerEventData& /*e*/) { ActivateInputField(); }

void TextInput::ApplyState() {
    Selectable::ApplyState();
    if (Label* l = textComponent.get()) l->text = text_;
    if (Label* p = placeholder.get(); p && p->enabled() != text_.empty())
        p->SetEnabled(text_.empty());
}

void TextInput::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace dusk::engine::ui
