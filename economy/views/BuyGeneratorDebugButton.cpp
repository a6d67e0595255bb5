/*
 * Hands the request straight to IdleManager and keeps no state of its own.
 */
#include "economy/views/BuyGeneratorDebugButton.h"

#include "economy/IdleManager.h"

namespace dusk {

void BuyGeneratorDebugButton::BuyGenerator() { IdleManager::AddGenerator(Type, nullptr, false); }

}  // namespace dusk
