#pragma once
// The online-services core: initialised once per run with the name of the environment the
// game's services run in ("production"). The embedded default has no remote side: it checks
// the name and takes it over on a later frame.
#include <cstdint>
#include <string>

#include "platform/app/Operation.h"

namespace dusk::platform {

enum class ServicesState : uint8_t { Uninitialized, Initializing, Initialized };

struct InitializationOptions {
    std::string environmentName = "production";
};

class OnlineServices {
  public:
    static ServicesState State();
    // The environment name once initialised; empty before.
    static const std::string& EnvironmentName();

    // Starts the initialisation; it completes on a later frame. An empty or unusable name
    // fails it, and the core goes back to uninitialised. While initialising or once initialised,
    // it returns the request that got there.
    static Operation<> Initialize(const InitializationOptions& options);
};

}  // namespace dusk::platform
