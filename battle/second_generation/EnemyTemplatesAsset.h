#pragma once
// The object template of every enemy type; its map is built on the first query and
// std::invalid_argument names the catalogue and a type it lacks, or a type listed twice.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/second_generation/IEnemyTemplateProvider.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "core/types/EnemyType.h"
#include "engine/Resources.h"

namespace dusk::combat_v2 {

class EnemyTemplatesAsset : public engine::ConfigAsset, public IEnemyTemplateProvider {
  public:
    std::vector<EnemyTemplate> enemies;
    void Bind(std::string_view json) override;
    const std::string& Template(EnemyType type) const override;

  private:
    mutable std::map<EnemyType, std::string> _lookup;
    mutable bool built_ = false;
};

}  // namespace dusk::combat_v2
