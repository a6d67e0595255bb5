#pragma once
// The minion cards the grimoire shows as portraits, from the card database it names. The
// inventory, which owns the card definitions, registers the one source when the program starts.
#include <optional>
#include <string>
#include <string_view>

#include "core/types/GeneratorType.h"
#include "engine/Ref.h"

namespace dusk {

class ItemDatabaseObject;

class IMinionPortraits {
  public:
    virtual ~IMinionPortraits() = default;
    // The card database asset of that name (loaded once).
    virtual engine::Ref<ItemDatabaseObject> LoadDatabase(std::string_view name) = 0;
    // The sprite name of the first minion card of the type in the database; none without one.
    // An entry that is no minion card is logged and passed over.
    virtual std::optional<std::string> Portrait(const ItemDatabaseObject& database,
                                                GeneratorType type) = 0;

    // The registered source; null when none is.
    static IMinionPortraits* Registered();
    static void Register(IMinionPortraits* portraits);
};

}  // namespace dusk
