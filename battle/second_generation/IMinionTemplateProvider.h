#pragma once
// What names the object template of a minion type.
#include <string>

#include "core/types/GeneratorType.h"

namespace dusk::combat_v2 {

class IMinionTemplateProvider {
  public:
    virtual ~IMinionTemplateProvider() = default;
    virtual const std::string& Template(GeneratorType type) const = 0;
};

}  // namespace dusk::combat_v2
