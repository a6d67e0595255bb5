/*
 * Parses its text once on construction and gives each caller of appConfig the same shared,
 * read-only result, with no fetch needed first.
 */
#pragma once
// A remote configuration that always holds the values it was made with, fetched or not.
#include <memory>
#include <string>

#include "platform/remote/RemoteConfig.h"

namespace dusk::test {

class FixedRemoteConfig : public platform::RemoteConfigService {
  public:
    explicit FixedRemoteConfig(const std::string& values)
        : config_(std::make_shared<const platform::RuntimeConfig>(
              platform::RuntimeConfig::Parse("test", values))) {}
    // The id is only stored for reading back; it does not select other values.
    void SetEnvironmentID(std::string id) override { env_ = std::move(id); }
    const std::string& environmentId() const override { return env_; }
    void FetchConfigs() override {}
    std::shared_ptr<const platform::RuntimeConfig> appConfig() const override { return config_; }
    // Success from the start, so code that checks the status need not wait for a request.
    platform::ConfigRequestStatus requestStatus() const override {
        return platform::ConfigRequestStatus::Success;
    }
    std::string sourceAddress() const override { return ""; }

  private:
    std::string env_;
    std::shared_ptr<const platform::RuntimeConfig> config_;
};

}  // namespace dusk::test
