#pragma once
// The object template of every minion type; its map is built on the first query and
// std::invalid_argument names the catalogue and a type it lacks, or a type listed twice.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/second_generation/IMinionTemplateProvider.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "core/types/GeneratorType.h"
#include "engine/Resources.h"

namespace dusk::combat_v2 {

class MinionTemplatesAsset : public engine::ConfigAsset, public IMinionTemplateProvider {
  public:
    std::vector<MinionTemplate> minions;
    void Bind(std::string_view json) override;
    const std::string& Template(GeneratorType type) const override;

  private:
    mutable std::map<GeneratorType, std::string> _lookup;
    mutable bool built_ = false;
};

}  // namespace dusk::combat_v2
