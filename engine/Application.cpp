#include "engine/Application.h"

#ifndef DUSK_VERSION
#define DUSK_VERSION "0.1"
#endif

namespace dusk::engine {

bool Application::headless = false;
std::optional<uint64_t> Application::seed;
std::string Application::dataDirOverride;
bool Application::quitRequested = false;

const std::string& Application::Version() {
    static const std::string v = DUSK_VERSION;
    return v;
}

}  // namespace dusk::engine
