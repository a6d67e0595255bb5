#pragma once
// A request for one unit: its kind, its level and, when forced, its rank.
#include <cstdint>

namespace dusk {

template <class TType>
class UnitDefinition {
  public:
    TType type{};
    int32_t rank = 0;
    int32_t level = 0;
    bool forcedRank = false;

    // The rank follows from the level through the rank table.
    UnitDefinition(TType kind, int32_t lvl) : type(kind), level(lvl) {}
    UnitDefinition(TType kind, int32_t rnk, int32_t lvl)
        : type(kind), rank(rnk), level(lvl), forcedRank(true) {}

    int32_t Rank() const { return rank; }
    TType Type() const { return type; }
    bool ForcedRank() const { return forcedRank; }
    int32_t Level() const { return level; }

  protected:
    ~UnitDefinition() = default;
};

}  // namespace dusk
