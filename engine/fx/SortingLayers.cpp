#include "engine/fx/SortingLayers.h"

#include <algorithm>

#include "engine/Reset.h"

namespace dusk::engine {

namespace {
std::vector<std::string>& List() {
    static ProcessValue<std::vector<std::string>> list{"Default"};
    return *list;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    List() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::Order(std::string_view name) {
    const auto& l = List();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return static_cast<int>(l.size());
}

}  // namespace dusk::engine
