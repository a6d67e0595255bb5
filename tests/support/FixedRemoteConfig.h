#pragma once
// A remote configuration whose values are set by the test, in place at once: Use(text)
// installs it with that JSON object as the last fetch's values.
#include <memory>
#include <string>

#include "platform/remote/RemoteConfig.h"

namespace dusk::test {

class FixedRemoteConfig : public platform::RemoteConfigService {
  public:
    static void Use(const std::string& values) {
        auto service = std::make_shared<FixedRemoteConfig>();
        service->config_ = std::make_shared<const platform::RuntimeConfig>(
            platform::RuntimeConfig::Parse("test", values));
        platform::RemoteConfigService::Install(service);
    }

    void SetEnvironmentID(std::string id) override { env_ = std::move(id); }
    const std::string& environmentId() const override { return env_; }
    void FetchConfigs() override {}
    std::shared_ptr<const platform::RuntimeConfig> appConfig() const override { return config_; }
    platform::ConfigRequestStatus requestStatus() const override {
        return platform::ConfigRequestStatus::Success;
    }
    std::string sourceAddress() const override { return {}; }

  private:
    std::string env_ = "test";
    std::shared_ptr<const platform::RuntimeConfig> config_;
};

}  // namespace dusk::test
