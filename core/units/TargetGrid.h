#pragma once
// One side's units (buildings left out) that were valid when it was built, bucketed in a uniform
// grid over the field: a nearest-first walk visits only the cells around its start, so a search
// no longer goes through, and sorts, every unit of the side.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/units/TargetLookup.h"
#include "core/units/TargetRef.h"
#include "engine/Math.h"

namespace dusk::battle::misc {

class TargetGrid {
  public:
    struct Item {
        uint64_t id = 0;  // the registry key: equal distances go in registry order
        TargetRef target;
        engine::Vec3 position;  // where the unit stood when the grid was built
    };

    // Registered, not destructible and valid at this moment.
    explicit TargetGrid(const TargetLookup::Map& side);
    size_t size() const { return items_.size(); }

    // The grid's items in order of squared distance (x, y and z) from `from` as they stood,
    // equal distances in registry order: the order a stable sort of the registry gives.
    class Walk {
      public:
        Walk() = default;
        Walk(std::shared_ptr<const TargetGrid> grid, engine::Vec3 from);
        // The next item, or null once every item was given.
        const Item* Next();
        explicit operator bool() const { return grid_ != nullptr; }

      private:
        struct Candidate {
            float distance;
            uint64_t id;
            uint32_t item;
            bool operator>(const Candidate& o) const {
                return distance != o.distance ? distance > o.distance : id > o.id;
            }
        };
        double Bound(int ring) const;
        void Scan(int ring);
        std::shared_ptr<const TargetGrid> grid_;
        engine::Vec3 from_;
        int cx_ = 0, cy_ = 0, ring_ = 0, lastRing_ = -1;
        size_t leftover_ = 0;  // next of the grid's leftovers, given after the rest
        std::vector<Candidate> heap_;
    };

  private:
    std::vector<Item> items_;
    // Items whose position is not a number or infinite, in registry order.
    std::vector<uint32_t> leftovers_;
    double minX_ = 0, minY_ = 0, cell_ = 1;
    int nx_ = 0, ny_ = 0;
    std::vector<uint32_t> cellStart_;  // nx_ * ny_ + 1 offsets into cellItems_
    std::vector<uint32_t> cellItems_;
    int CellX(double x) const;
    int CellY(double y) const;
};

}  // namespace dusk::battle::misc
