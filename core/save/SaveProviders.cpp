/*
 * Keeps the provider list in a function-local static, so an Add running before main finds it
 * already constructed.
 */
#include "core/save/SaveProviders.h"

namespace dusk {

namespace {
std::vector<SaveProviders::Provider>& List() {
    static std::vector<SaveProviders::Provider> list;
    return list;
}
}  // namespace

const std::vector<SaveProviders::Provider>& SaveProviders::All() { return List(); }

void SaveProviders::AddProvider(Provider provider) { List().push_back(provider); }

}  // namespace dusk
