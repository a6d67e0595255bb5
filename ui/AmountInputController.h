#pragma once
// An amount picker: minimum, minus, a text field, plus and maximum, kept within the limits the
// caller sets before the amount. The target button (the purchase) is pressable only for an
// amount from 1 up to the upper limit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Button;
class TextInput;
}  // namespace dusk::engine::ui

namespace dusk {

class AmountInputController : public engine::Behaviour {
  public:
    int32_t LowerLimit = 0;
    int32_t UpperLimit = 0;
    engine::Ref<engine::ui::Button> Target;
    engine::Ref<engine::ui::Button> Min;
    engine::Ref<engine::ui::Button> Minus;
    engine::Ref<engine::ui::TextInput> Input;
    engine::Ref<engine::ui::Button> Plus;
    engine::Ref<engine::ui::Button> Max;
    int32_t amount = 0;

    int32_t Amount() const { return amount; }
    // The lower limit is tested first, then the upper one; the field shows the result.
    void Amount(int64_t value);
    // What a submitted text sets: empty gives the lower limit, a 32-bit number itself, a text
    // starting with "-" the lower limit, anything else (a number too large too) the upper.
    int64_t SubmittedAmount(std::string_view text) const;
    // A 32-bit integer as the platform parses one: surrounding white space, an optional sign,
    // digits only; nullopt otherwise or when out of range.
    static std::optional<int32_t> ParseInt32(std::string_view text);

    // Binds the buttons and the field, finding unset ones among the children by name.
    void OnCreate() override;
    void OnTick() override;
    // Both limits become 0: a picker shown again needs new limits.
    void OnDisable() override;

  private:
    void PressedMin();
    void PressedMinus();
    void PressedPlus();
    void PressedMax();
    void Submitted(std::string text);
};

}  // namespace dusk
