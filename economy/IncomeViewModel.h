#pragma once
// What the income pile shows and what a tap pays.
#include <cstdint>
#include <vector>

#include "economy/CurrencyInt.h"
#include "platform/Record.h"

namespace dusk {

enum class PileSize : int32_t { None = 0, Small = 1, Medium = 2, Large = 3 };
DUSK_ENUM(PileSize, "Quillmoss.Viri.PileSize", None, Small, Medium, Large)

class IncomeViewModel {
  public:
    IncomeViewModel() = default;
    // An empty list makes the size None.
    IncomeViewModel(dusk::PileSize size_, std::vector<CurrencyInt> currencies_);

    dusk::PileSize Size() const { return size; }
    const std::vector<CurrencyInt>& Currencies() const { return currencies; }
    bool operator==(const IncomeViewModel&) const = default;

    dusk::PileSize size = dusk::PileSize::None;
    std::vector<CurrencyInt> currencies;
};

}  // namespace dusk
