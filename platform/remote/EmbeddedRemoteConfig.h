#pragma once
// The game's own remote-configuration service. Each environment is one JSON object of keys:
// by default the file <assets>/remote/<environment id>.json, read as if it came from a server;
// with an address set (the DUSK_REMOTE_CONFIG_URL setting) the same file is fetched from
// <address>/<environment id>.json over HTTP, and the last good answer per environment is kept
// in <data>/RemoteConfig/ for runs that cannot reach it.
//
// A fetch that fails (no answer, an error status, text that is not a JSON object, an unusable
// environment id) reports Failed with the best values at hand, in this order: the environment's
// values fetched earlier in this run or the answer kept by an earlier run (origin Cached), the
// game's own file (origin Default; with an address only), else no values at all (origin
// Default).
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/remote/RemoteConfig.h"

namespace dusk::platform {

class EmbeddedRemoteConfig : public RemoteConfigService,
                             public std::enable_shared_from_this<EmbeddedRemoteConfig> {
  public:
    struct Settings {
        std::filesystem::path folder;       // the game's files, one per environment
        std::string address;                // http(s) base address; empty: the files only
        std::filesystem::path cacheFolder;  // answers kept from the address
        double timeoutSeconds = 15;
    };
    static constexpr const char* kAddressSetting = "DUSK_REMOTE_CONFIG_URL";
    static constexpr size_t kMaxBytes = 8u << 20;

    // Files under the assets' "remote" folder; the address from the setting when it is one.
    static Settings DefaultSettings();

    explicit EmbeddedRemoteConfig(Settings settings);

    void SetEnvironmentID(std::string environmentId) override;
    const std::string& environmentId() const override { return environmentId_; }
    void FetchConfigs() override;
    std::shared_ptr<const RuntimeConfig> appConfig() const override { return config_; }
    ConfigRequestStatus requestStatus() const override;
    std::string sourceAddress() const override { return settings_.address; }
    const Settings& settings() const { return settings_; }

  private:
    struct Outcome;
    static Outcome Fetch(const Settings& settings, const std::string& environmentId);
    void Finished(uint64_t request, Outcome outcome);
    void Raise(Outcome& outcome);

    Settings settings_;
    std::string environmentId_;
    std::shared_ptr<const RuntimeConfig> config_;
    // The values of every environment fetched in this run.
    std::map<std::string, std::shared_ptr<const RuntimeConfig>> fetched_;
    uint64_t started_ = 0;
    uint64_t raised_ = 0;
    std::map<uint64_t, std::shared_ptr<Outcome>> waiting_;  // done before an earlier request
    ConfigRequestStatus lastStatus_ = ConfigRequestStatus::None;
};

}  // namespace dusk::platform
