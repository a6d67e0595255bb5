#pragma once
// The keys of the remote configuration, listed for tooling (assets/Config/RemoteConfig.json);
// the game itself never reads the list.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk {

class RemoteConfig : public engine::ConfigAsset {
  public:
    std::vector<std::string> remoteConfigs;

    void Bind(std::string_view json) override { platform::json::Read(json, *this); }
};
DUSK_RECORD(RemoteConfig, "RemoteConfig", (), (remoteConfigs))

}  // namespace dusk
