#pragma once
// AccessLevelType, DebugManager, DebugObject: who may see the debug tools. A development build
// has full access; otherwise the remote "Debug Values" lists levels by back-end account id.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Reset.h"

namespace dusk {

enum class AccessLevelType : int32_t { Tester = 1, Marketer = 2, Advertiser = 3, Developer = 99 };

class DebugManager : public engine::Behaviour {
  public:
    static constexpr const char* kRemoteKey = "Debug Values";
    static engine::ProcessValue<engine::Ref<DebugManager>> Instance;

    bool initialized = false;
    int32_t accessLevel = 0;

    static int32_t AccessLevel();
    static bool HasAccess(AccessLevelType level);
    static bool IsReady();
    // The level "Debug Values" ({"users": {"<account id>": level}}) gives `accountId`; 0 for
    // none, an unreadable value or an empty id.
    static int32_t LevelFor(std::string_view debugValues, const std::string& accountId);
    // The console's "type" command: the member names of an enum, one line in the log.
    static std::string TypeToString(std::string type);

    void OnCreate() override;
    void OnStart() override;
};

// Keeps its object shown only for players with at least `AccessLevel`.
class DebugObject : public engine::Behaviour {
  public:
    AccessLevelType AccessLevel = AccessLevelType::Developer;
    void OnEnable() override;
};

}  // namespace dusk
