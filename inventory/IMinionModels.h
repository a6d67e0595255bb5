#pragma once
// The minion models the menus show. The battle builds them with its minion factory and registers
// the one source when the program starts.
#include "core/types/GeneratorType.h"

namespace dusk {

class Item;
class Minion;

class IMinionModels {
  public:
    virtual ~IMinionModels() = default;
    // The model of a minion card at the item's rank and level; std::invalid_argument for an
    // item whose definition is not a minion card.
    virtual Minion MinionData(const Item& item) = 0;
    virtual Minion MinionData(GeneratorType type, int rank, int level) = 0;

    // The registered models; std::logic_error, as the battle gives without its manager, when
    // none are registered.
    static IMinionModels& Get();
    static void Register(IMinionModels* models);
};

}  // namespace dusk
