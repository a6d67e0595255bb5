#include "engine/Application.h"

namespace dusk::engine {

bool Application::headless = false;
std::optional<uint64_t> Application::seed;
std::string Application::dataDirOverride;
bool Application::quitRequested = false;

}  // namespace dusk::engine
