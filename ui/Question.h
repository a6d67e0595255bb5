#pragma once
// One question for the shared dialog. Keys are localization keys; an empty key hides its part
// (title, question text, extra message, either button). An empty sheet falls back to the
// dialog's own sheet for that part, and replace keys without a value mean no placeholders.
#include <functional>
#include <optional>
#include <string>

#include "core/text/TextReplace.h"

namespace dusk {

struct Question {
    using Pairs = TextReplace::KeyValuePairs;
    using Answer = std::function<void(bool)>;

    std::string titleKey{};
    std::string questionKey{};
    std::string yesKey{};
    std::string noKey{};
    Answer answer{};
    // Only the centred form reads these two; the styled form centres and shows no message.
    bool centered = true;
    std::string extraMessageKey{};
    std::string titleSheet{};
    std::string questionSheet{};
    std::string extraMessageSheet{};
    std::string yesSheet{};
    std::string noSheet{};
    std::optional<Pairs> titleReplaceKeys{};
    std::optional<Pairs> questionReplaceKeys{};
    std::optional<Pairs> yesReplaceKeys{};
    std::optional<Pairs> noReplaceKeys{};
    std::optional<Pairs> extraMessageReplaceKeys{};
};

}  // namespace dusk
