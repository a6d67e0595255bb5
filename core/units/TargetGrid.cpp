/*
 * Buckets a snapshot of one side's units into square cells, then hands them out nearest first. The
 * constructor filters the units, picks a cell size and packs the item indices cell by cell into
 * one array. A Walk scans square rings of cells around its start, collects candidates in a heap
 * and releases one only when no unscanned ring can hold a nearer item. Units without a finite
 * position stay out of the cells and come last.
 */
#include "core/units/TargetGrid.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace dusk::battle::misc {

namespace {
constexpr double kCellLimit = 1 << 30;  // keeps cell numbers of far points inside an int
bool Finite(engine::Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}
int Cell(double v, double min, double cell) {
    return static_cast<int>(std::floor(std::clamp((v - min) / cell, -kCellLimit, kCellLimit)));
}
}  // namespace

TargetGrid::TargetGrid(const TargetLookup::Map& side) {
    items_.reserve(side.size());
    for (const auto& [id, entry] : side) {
        ITargetable* t = entry.target.get();
        if (t && !t->IsDestructible() && t->IsValid())
            items_.push_back({id, entry.target, t->Position()});
    }
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    size_t finite = 0;
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const engine::Vec3 p = items_[i].position;
        if (!Finite(p)) {
            leftovers_.push_back(i);
            continue;
        }
        ++finite;
        minX = std::min(minX, double{p.x});
        maxX = std::max(maxX, double{p.x});
        minY = std::min(minY, double{p.y});
        maxY = std::max(maxY, double{p.y});
    }
    // nx_ stays 0 here, which tells a Walk that there are no cells to scan.
    if (finite == 0) return;
    // About two units a cell where they spread over an area, never more cells than 4 a unit.
    const double w = maxX - minX, h = maxY - minY, n = static_cast<double>(finite);
    // For example, 100 units over 20 by 10 give a cell of 2, so 11 by 6 cells, well below the
    // limit of 416.
    double cell = std::sqrt(2 * w * h / n);
    // Units on one straight line span no area, so the longer side is shared out instead: 10 units
    // along 30 give a cell of 3. If all stand on one point this is 0 too, and the next line falls
    // back to 1.
    if (!(cell > 0) || !std::isfinite(cell)) cell = std::max(w, h) / n;
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
    const double most = 4 * n + 16;
    for (;;) {
        const double cx = std::floor(w / cell) + 1, cy = std::floor(h / cell) + 1;
        if (cx * cy <= most) break;
        // Growing by at least one percent each pass makes sure the loop ends even when the count
        // is barely over the limit.
        cell *= std::max(1.01, std::sqrt(cx * cy / most));
    }
    minX_ = minX;
    minY_ = minY;
    cell_ = cell;
    nx_ = static_cast<int>(std::floor(w / cell)) + 1;
    ny_ = static_cast<int>(std::floor(h / cell)) + 1;
    // Counted into place: each cell keeps its items in registry order.
    cellStart_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(ny_) + 1, 0);
    std::vector<uint32_t> cellOf(items_.size(), 0);
    for (uint32_t i = 0; i < items_.size(); ++i) {
        if (!Finite(items_[i].position)) continue;
        const int x = std::clamp(CellX(items_[i].position.x), 0, nx_ - 1);
        const int y = std::clamp(CellY(items_[i].position.y), 0, ny_ - 1);
        cellOf[i] = static_cast<uint32_t>(y * nx_ + x);
        // Counted one slot ahead, so that the running sum below turns counts into start offsets:
        // cells holding 2, 0 and 3 items become 0, 2, 2, 5.
        ++cellStart_[cellOf[i] + 1];
    }
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    cellItems_.resize(finite);
    std::vector<uint32_t> next(cellStart_.begin(), cellStart_.end() - 1);
    for (uint32_t i = 0; i < items_.size(); ++i)
        if (Finite(items_[i].position)) cellItems_[next[cellOf[i]]++] = i;
}

int TargetGrid::CellX(double x) const { return Cell(x, minX_, cell_); }
int TargetGrid::CellY(double y) const { return Cell(y, minY_, cell_); }

TargetGrid::Walk::Walk(std::shared_ptr<const TargetGrid> grid, engine::Vec3 from)
    : grid_(std::move(grid)), from_(from) {
    if (!grid_) return;
    const TargetGrid& g = *grid_;
    if (!Finite(from_)) return;  // every distance is undefined: registry order, as a stable sort
    if (g.nx_ == 0) return;      // leftovers only
    cx_ = g.CellX(from_.x);
    cy_ = g.CellY(from_.y);
    const auto outside = [](int c, int n) { return c < 0 ? -c : c > n - 1 ? c - (n - 1) : 0; };
    // A start outside the grid skips the rings that cannot touch it: with 5 columns and cx_ at -3,
    // and the row inside, scanning begins at ring 3. lastRing_ reaches the farthest edge, here at
    // least 7.
    ring_ = std::max(outside(cx_, g.nx_), outside(cy_, g.ny_));
    lastRing_ = std::max(
        {std::abs(cx_), std::abs(cx_ - (g.nx_ - 1)), std::abs(cy_), std::abs(cy_ - (g.ny_ - 1))});
}

// No item in a ring from `ring` outwards is nearer than this (squared, with a margin for the
// rounding of the cell numbers and of the distances).
double TargetGrid::Walk::Bound(int ring) const {
    if (ring <= 0) return 0;
    const TargetGrid& g = *grid_;
    const double left = g.minX_ + (cx_ - ring + 1) * g.cell_;
    const double right = g.minX_ + (cx_ + ring) * g.cell_;
    const double bottom = g.minY_ + (cy_ - ring + 1) * g.cell_;
    const double top = g.minY_ + (cy_ + ring) * g.cell_;
    // The shortest way from the start to the border of the rings already scanned. In the middle of
    // a cell of size 2 that is 1 for ring 1 and 3 for ring 2, less the margin. Height can only add
    // to an item's distance, so a planar bound holds.
    const double m = std::min({from_.x - left, right - from_.x, from_.y - bottom, top - from_.y}) -
                     1e-3 * g.cell_;
    return m > 0 ? m * m * (1 - 1e-5) : 0;
}

void TargetGrid::Walk::Scan(int ring) {
    const TargetGrid& g = *grid_;
    const auto cellAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= g.nx_ || y >= g.ny_) return;
        const size_t c =
            static_cast<size_t>(y) * static_cast<size_t>(g.nx_) + static_cast<size_t>(x);
        for (uint32_t k = g.cellStart_[c]; k < g.cellStart_[c + 1]; ++k) {
            const uint32_t i = g.cellItems_[k];
            const Item& item = g.items_[i];
            heap_.push_back({(item.position - from_).SqrLength(), item.id, i});
            // std::greater keeps the smallest distance at the front, and the lower id among
            // equals.
            std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
        }
    };
    if (ring == 0) {
        cellAt(cx_, cy_);
        return;
    }
    const int x0 = std::max(cx_ - ring, 0), x1 = std::min(cx_ + ring, g.nx_ - 1);
    for (int x = x0; x <= x1; ++x) {
        cellAt(x, cy_ - ring);
        cellAt(x, cy_ + ring);
    }
    // The rows above already took the corners, so the columns leave them out; otherwise their
    // items would be given twice.
    const int y0 = std::max(cy_ - ring + 1, 0), y1 = std::min(cy_ + ring - 1, g.ny_ - 1);
    for (int y = y0; y <= y1; ++y) {
        cellAt(cx_ - ring, y);
        cellAt(cx_ + ring, y);
    }
}

const TargetGrid::Item* TargetGrid::Walk::Next() {
    if (!grid_) return nullptr;
    const TargetGrid& g = *grid_;
    if (!Finite(from_)) return leftover_ < g.items_.size() ? &g.items_[leftover_++] : nullptr;
    for (;;) {
        const bool scanned = ring_ > lastRing_;
        // The comparison is strict: an item exactly at the bound waits, since the next ring might
        // hold one equally far with a lower id.
        if (!heap_.empty() && (scanned || heap_.front().distance < Bound(ring_))) {
            std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
            const uint32_t i = heap_.back().item;
            heap_.pop_back();
            return &g.items_[i];
        }
        if (scanned)
            return leftover_ < g.leftovers_.size() ? &g.items_[g.leftovers_[leftover_++]] : nullptr;
        Scan(ring_++);
    }
}

}  // namespace dusk::battle::misc
