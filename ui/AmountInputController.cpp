#include "ui/AmountInputController.h"

#include <cctype>
#include <limits>
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace dusk {

namespace {
template <class T>
void FindChild(engine::Ref<T>& ref, engine::SceneObject& self, const char* name) {
    if (ref) return;
    for (engine::SceneObject* c : self.children())
        if (c->name == name)
            if (T* t = c->GetComponent<T>()) {
                ref = t;
                return;
            }
}

bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void AmountInputController::Amount(int64_t value) {
    if (value < LowerLimit)
        amount = LowerLimit;
    else if (value > UpperLimit)
        amount = UpperLimit;
    else
        amount = static_cast<int32_t>(value);
    if (engine::ui::TextInput* input = Input.get())
        input->SetTextWithoutNotify(std::to_string(amount));
}

std::optional<int32_t> AmountInputController::ParseInt32(std::string_view s) {
    while (!s.empty() && Space(s.front())) s.remove_prefix(1);
    while (!s.empty() && Space(s.back())) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

int64_t AmountInputController::SubmittedAmount(std::string_view text) const {
    if (text.empty()) return LowerLimit;
    if (std::optional<int32_t> v = ParseInt32(text)) return *v;
    return text.front() == '-' ? LowerLimit : UpperLimit;
}

void AmountInputController::OnCreate() {
    engine::SceneObject& self = object();
    FindChild(Min, self, "Min");
    FindChild(Minus, self, "Minus");
    FindChild(Input, self, "Input");
    FindChild(Plus, self, "Plus");
    FindChild(Max, self, "Max");
    if (Min) Min->onClick.Add(this, &AmountInputController::PressedMin);
    if (Minus) Minus->onClick.Add(this, &AmountInputController::PressedMinus);
    if (Plus) Plus->onClick.Add(this, &AmountInputController::PressedPlus);
    if (Max) Max->onClick.Add(this, &AmountInputController::PressedMax);
    if (Input) Input->onSubmit.Add(this, &AmountInputController::Submitted);
}

void AmountInputController::PressedMin() { Amount(LowerLimit); }
void AmountInputController::PressedMinus() { Amount(int64_t{amount} - 1); }
void AmountInputController::PressedPlus() { Amount(int64_t{amount} + 1); }
void AmountInputController::PressedMax() { Amount(UpperLimit); }
void AmountInputController::Submitted(std::string text) { Amount(SubmittedAmount(text)); }

void AmountInputController::OnTick() {
    if (engine::ui::Button* t = Target.get()) t->interactable = amount > 0 && amount <= UpperLimit;
}

void AmountInputController::OnDisable() {
    LowerLimit = 0;
    UpperLimit = 0;
    if (engine::ui::Button* t = Target.get()) t->interactable = true;
}

}  // namespace dusk
