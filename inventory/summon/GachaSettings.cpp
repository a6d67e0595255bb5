/*
 * Checks the settings field by field and returns a text for the first bad value, or an empty
 * string when all pass.
 */
#include "inventory/summon/GachaSettings.h"

#include <fmt/format.h>

namespace dusk {

std::string ValidationError(const GachaSettings& s) {
    // Written as !(x >= 0) so that NaN is refused too, which x < 0 would let through.
    for (size_t i = 0; i < s.SummonRates.size(); ++i)
        if (!(s.SummonRates[i] >= 0))
            return fmt::format("summon rate {} is {}", i, s.SummonRates[i]);
    for (const auto& [name, cost] :
         {std::pair{"SummonSingle", s.SummonSingle}, std::pair{"SummonBulk", s.SummonBulk}}) {
        if (cost.Amount < 1) return fmt::format("{} gives {} cards", name, cost.Amount);
        if (cost.Cost < 0) return fmt::format("{} costs {}", name, cost.Cost);
    }
    if (!(s.FactionCost >= 0)) return fmt::format("the faction price is {}", s.FactionCost);
    if (!(s.CurrencyCost >= 0)) return fmt::format("the coffin price is {}", s.CurrencyCost);
    return {};
}

}  // namespace dusk
