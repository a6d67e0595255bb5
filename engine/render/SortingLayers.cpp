#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/Reset.h"

namespace dusk::engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    static const bool registered = OnProcessReset([] { names = {"Default"}; });
    (void)registered;
    return names;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    List() = std::move(names);
}

int SortingLayers::Order(std::string_view name) {
    auto& l = List();
    auto it = std::find(l.begin(), l.end(), name);
    if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
    return static_cast<int>(it - l.begin());
}

bool SortingLayers::Exists(std::string_view name) {
    auto& l = List();
    return std::find(l.begin(), l.end(), name) != l.end();
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace dusk::engine
