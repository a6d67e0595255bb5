/*
 * Builds the view model; size is declared before currencies, so the emptiness test runs before the
 * move.
 */
#include "economy/IncomeViewModel.h"

#include <utility>

namespace dusk {

IncomeViewModel::IncomeViewModel(dusk::PileSize size_, std::vector<CurrencyInt> currencies_)
    : size(currencies_.empty() ? dusk::PileSize::None : size_),
      currencies(std::move(currencies_)) {}

}  // namespace dusk
