/*
 * Joins a quest's handler and its minion type's enumerator name, leaving out None.
 */
#include "liveops/LegacyQuests.h"

#include <boost/describe/enum_to_string.hpp>

namespace dusk::viri::quests {

std::string Quest::Group() const {
    if (minionType == GeneratorType::None) return handler;
    return handler + boost::describe::enum_to_string(minionType, "");
}

}  // namespace dusk::viri::quests
