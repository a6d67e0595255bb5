/*
 * Answers map and grass lookups from a shared catalogue, which Bind fills from JSON. The static
 * lookups go through Catalogue, so they also work while no instance exists; the kingdom index
 * picks a wrapper, and the environment then picks a map pool or a start map in it.
 */
#include "battle/maps/CombatMapsManager.h"

#include "engine/Log.h"
#include "platform/Json.h"

namespace dusk::combat_v2 {

namespace {
const CombatMapsManager& Catalogue() {
    if (const CombatMapsManager* m = CombatMapsManager::Instance()) return *m;
    // Static, because Wrapper hands out references into it.
    static const CombatMapsManager none;  // the grass defaults, no maps
    return none;
}
}  // namespace

void CombatMapsManager::Bind(std::string_view json) { platform::json::Read(json, *this); }

std::string CombatMapsManager::GrassSpriteFromSeasonType(SeasonType season) {
    const CombatMapsManager& m = Catalogue();
    switch (season) {
        case SeasonType::Spring:
            return m.grassSpring;
        case SeasonType::Summer:
            return m.grassSummer;
        case SeasonType::Autumn:
            return m.grassAuthumn;
        case SeasonType::Winter1:
        case SeasonType::Winter2:
        case SeasonType::Winter3:
            return m.grassWinter;
    }
    // Reached only by a season value not listed above, which falls back to summer.
    engine::Log::Info("Default grass sprite returned");
    return m.grassSummer;
}

const KingdomMapsWrapper& CombatMapsManager::Wrapper(int kingdom) {
    const CombatMapsManager& m = Catalogue();
    return kingdom == 1 ? m.kingdom2 : m.kingdom1;
}

std::vector<platform::PrefabRef> CombatMapsManager::CampaignMapPool(
    int kingdom, battle::BattleEnvironment environment) {
    // An environment without an entry gives an empty pool; of two entries for the same one, the
    // first is used.
    for (const battle::EnvironmentMaps& e : Wrapper(kingdom).environmentMaps)
        if (e.Environment == environment) return e.Maps;
    return {};
}

platform::PrefabRef CombatMapsManager::StartMap(int kingdom,
                                                battle::BattleEnvironment environment) {
    return StartMapFromEnvironmentType(kingdom, Wrapper(kingdom), environment);
}

platform::PrefabRef CombatMapsManager::StartMapFromEnvironmentType(
    int kingdom, const KingdomMapsWrapper& maps, battle::BattleEnvironment environment) {
    using battle::BattleEnvironment;
    // Fortress depends on the index: stone for kingdom 0, dirt for kingdom 1, while Town and
    // Castle are stone in both.
    const bool stone = environment == BattleEnvironment::Town ||
                       environment == BattleEnvironment::Castle ||
                       (environment == BattleEnvironment::Fortress && kingdom == 0);
    return stone ? maps.startMapStone : maps.startMapDirt;
}

}  // namespace dusk::combat_v2
