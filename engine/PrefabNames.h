#pragma once
// The names of the registered prefabs, for tools and tests that walk all of them.
#include <string>
#include <vector>

namespace dusk::engine {

// Every registered name, sorted.
std::vector<std::string> PrefabNames();

}  // namespace dusk::engine
