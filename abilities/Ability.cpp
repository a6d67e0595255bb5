#include "abilities/Ability.h"

namespace dusk {

std::string Ability::Description() const {
    std::string out;
    out.reserve(description.size());
    for (size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        out.push_back(c);
        if ((c == '{' || c == '}') && i + 1 < description.size() && description[i + 1] == c) ++i;
    }
    return out;
}

}  // namespace dusk
