#include "platform/app/OnlineServices.h"

#include <fmt/format.h>

#include "engine/Reset.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk::platform {

namespace {
struct Core {
    ServicesState state = ServicesState::Uninitialized;
    std::string environment;
    Operation<> request;
    uint64_t generation = 0;  // a process reset starts a new one
};

Core& C() {
    static auto core = engine::ProcessValue<Core>::ResetBy([](Core& c) {
        c = Core{{}, {}, {}, c.generation + 1};
    });
    return *core;
}

}  // namespace

ServicesState OnlineServices::State() { return C().state; }

const std::string& OnlineServices::EnvironmentName() { return C().environment; }

Operation<> OnlineServices::Initialize(const InitializationOptions& options) {
    Core& c = C();
    if (c.state != ServicesState::Uninitialized) return c.request;
    c.state = ServicesState::Initializing;
    if (!IsEnvironmentId(options.environmentName)) {
        c.request = FailNextFrame(fmt::format("online services: unusable environment name \"{}\"",
                                              options.environmentName));
    } else {
        c.request = CompleteNextFrame();
    }
    Operation<> request = c.request;
    request.Then(
        [name = options.environmentName, generation = c.generation](const Operation<>& done) {
            Core& core = C();
            if (core.generation != generation) return;
            core.state = done.Failed() ? ServicesState::Uninitialized : ServicesState::Initialized;
            if (!done.Failed()) core.environment = name;
        });
    return request;
}

}  // namespace dusk::platform
