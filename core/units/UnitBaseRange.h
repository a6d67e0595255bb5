#pragma once
// The range a kind's remote base numbers must keep: a negative, huge or non-finite damage, health
// or speed would make a battle that never ends or one lost at once. 0 leaves the base in force.
#include <string>

namespace dusk {

// Why the numbers would be refused, or empty.
std::string BaseValuesRangeError(double damage, double health, double moveSpeed);

}  // namespace dusk
