#pragma once
// Retired: a number per enemy definition of the old idle game. Nothing creates, stores or reads
// it; the type is kept with the old records.
#include <map>
#include <memory>

namespace dusk {

class EnemyOld;

struct EnemyDefinitionOld {
    std::map<std::shared_ptr<EnemyOld>, float> Dictionary;
};

}  // namespace dusk
