#pragma once
// Object templates (prefab names) by unit type, read by both generations' spawners.
#include <map>
#include <string>
#include <vector>

#include <stdexcept>
#include "core/types/EnemyType.h"
#include "core/types/GeneratorType.h"

#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "platform/Record.h"

namespace dusk::combat_v2 {

struct EnemyTemplate {
    EnemyType Type = EnemyType::Infantry;
    std::string Template;
};
DUSK_RECORD(EnemyTemplate, "_Quillmoss.CombatV2.EnemyTemplate", (), (Type, Template))
DUSK_JSON_ENUMS_BY_NAME(EnemyTemplate, "Type")

struct MinionTemplate {
    GeneratorType Type = GeneratorType::None;
    std::string Template;
};
DUSK_RECORD(MinionTemplate, "_Quillmoss.CombatV2.MinionTemplate", (), (Type, Template))
DUSK_JSON_ENUMS_BY_NAME(MinionTemplate, "Type")

struct BattleLootTemplate {
    int32_t Rarity = 0;
    std::string Template;
};
DUSK_RECORD(BattleLootTemplate, "_Quillmoss.CombatV2.BattleLootTemplate", (), (Rarity, Template))

class IEnemyTemplateProvider {
  public:
    virtual ~IEnemyTemplateProvider() = default;
    virtual const std::string& Template(EnemyType type) const = 0;
};

class IMinionTemplateProvider {
  public:
    virtual ~IMinionTemplateProvider() = default;
    virtual const std::string& Template(GeneratorType type) const = 0;
};

// The map is built on the first query; std::invalid_argument names the catalogue and a type it
// lacks, or a type listed twice.
class EnemyTemplatesAsset : public engine::ConfigAsset, public IEnemyTemplateProvider {
  public:
    std::vector<EnemyTemplate> enemies;
    void Bind(std::string_view json) override;
    const std::string& Template(EnemyType type) const override;

  private:
    mutable std::map<EnemyType, std::string> _lookup;
    mutable bool built_ = false;
};

class MinionTemplatesAsset : public engine::ConfigAsset, public IMinionTemplateProvider {
  public:
    std::vector<MinionTemplate> minions;
    void Bind(std::string_view json) override;
    const std::string& Template(GeneratorType type) const override;

  private:
    mutable std::map<GeneratorType, std::string> _lookup;
    mutable bool built_ = false;
};

// Loot templates by rarity: the first entry of that rarity. A rarity without an entry, or
// whose entry is rarity 0 without a template, is std::invalid_argument; another rarity's
// entry without a template gives the empty name.
class BattleLootTemplatesAsset : public engine::ConfigAsset {
  public:
    std::vector<BattleLootTemplate> lootTemplates;
    void Bind(std::string_view json) override;
    const std::string& Template(int32_t rarity) const;
};

// The prefab a catalogue names for a type, or empty with the reason logged ("enemy spawn
// skipped: ...") when the catalogue, its entry or the prefab is missing.
template <class Catalogue, class Type>
std::string TemplatePrefab(const Catalogue* catalogue, Type type, const char* what) {
    try {
        if (!catalogue) throw std::invalid_argument("no catalogue");
        const std::string& name = catalogue->Template(type);
        if (!engine::Prefabs::Exists(name))
            throw std::invalid_argument("no prefab named \"" + name + "\"");
        return name;
    } catch (const std::exception& e) {
        engine::Log::Error("{} spawn skipped: {}", what, e.what());
        return {};
    }
}

}  // namespace dusk::combat_v2
