/*
 * Decides which access level the player has and lets the console and debug objects ask for it.
 * OnCreate publishes the instance and registers the console command; OnStart then works out the
 * level once and marks the manager ready. Until that moment, or with no instance, the level is 0,
 * which is below each named level.
 */
#include "ui/DebugManager.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <nlohmann/json.hpp>

#include "core/types/CurrencyType.h"
#include "core/types/EquipmentType.h"
#include "core/types/GeneratorType.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "online/PlayFabManager.h"
#include "platform/app/AppInfo.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

engine::ProcessValue<engine::Ref<DebugManager>> DebugManager::Instance;

namespace {

// Joins the described enumerator names, each followed by a space, so the line ends with one. The
// enum must be described to Boost.Describe, or this does not compile.
template <class E>
std::string Members() {
    std::string line;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>(
        [&](auto e) { line += std::string(e.name) + " "; });
    return line;
}

// The console's commands change the game: development builds and testers only.
bool ConsoleAllowed() {
    return platform::AppInfo::IsDevelopmentBuild() ||
           DebugManager::HasAccess(AccessLevelType::Tester);
}
// The comma expression runs SetGate while namespace-scope objects are initialised; the constant
// exists only for that side effect.
[[maybe_unused]] const bool kConsoleGated = (engine::DebugConsole::SetGate(&ConsoleAllowed), true);

}  // namespace

int32_t DebugManager::AccessLevel() {
    const DebugManager* m = Instance->get();
    return m ? m->accessLevel : 0;
}

// Levels compare as numbers, so a higher one includes the lower: level 2 passes Tester (1) but not
// Advertiser (3).
bool DebugManager::HasAccess(AccessLevelType level) {
    return AccessLevel() >= static_cast<int32_t>(level);
}

bool DebugManager::IsReady() {
    const DebugManager* m = Instance->get();
    return m && m->initialized;
}

// Parsing with exceptions off turns malformed text into a discarded value, which ends as 0 like
// each other failed step. For {"users": {"A1": 2}} the id "A1" gets 2; a fraction such as 2.7 is
// cut to 2.
int32_t DebugManager::LevelFor(std::string_view debugValues, const std::string& accountId) {
    if (accountId.empty()) return 0;
    const auto j = nlohmann::json::parse(debugValues, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return 0;
    const auto users = j.find("users");
    if (users == j.end() || !users->is_object()) return 0;
    const auto level = users->find(accountId);
    if (level == users->end() || !level->is_number()) return 0;
    // A level no 32-bit number holds is refused, not wrapped or converted out of range.
    const double value = level->get<double>();
    if (!(value >= std::numeric_limits<int32_t>::min() &&
          value <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(value);
}

// Lower-cases its own copy, so "Currency" works too. An unknown name returns an empty string and
// logs nothing.
std::string DebugManager::TypeToString(std::string type) {
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string line;
    if (type == "currency") line = Members<CurrencyType>();
    if (type == "equipment") line = Members<EquipmentType>();
    if (type == "generator") line = Members<GeneratorType>();
    if (!line.empty()) engine::Log::Info(line);
    return line;
}

void DebugManager::OnCreate() {
    *Instance = this;
    // The command outlives one manager, so a second creation must not register it again.
    if (!engine::DebugConsole::Has("type"))
        engine::DebugConsole::Register(
            "type",
            "Print the content of an enum type\nAvailable options: currency, equipment, generator",
            [](const std::vector<std::string>& args) {
                return args.empty() ? std::string() : TypeToString(args[0]);
            });
}

void DebugManager::OnStart() {
    if (platform::AppInfo::IsDevelopmentBuild()) {
        accessLevel = static_cast<int32_t>(AccessLevelType::Developer);
    } else if (const auto* auth = play_fab::PlayFabManager::AuthService();
               auth && auth->LoginResult) {
        const auto config = platform::RemoteConfigService::Instance().appConfig();
        accessLevel =
            LevelFor(config ? config->GetJson(kRemoteKey, "{}") : "{}", auth->PlayFabId());
    }
    initialized = true;
}

// Checked at each enabling, with level 0 until the manager has started. A refused object switches
// itself off, and this class does not switch it on again.
void DebugObject::OnEnable() {
    if (!DebugManager::HasAccess(AccessLevel)) object().SetActive(false);
}

}  // namespace dusk
