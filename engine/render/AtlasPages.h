#pragma once
// The pages of an image atlas, which a back end keeps as textures: each page's version
// changes whenever its pixels do and never repeats, even after a clear, so a back end knows
// when to upload a page again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Raster.h"

namespace dusk::engine {

class AtlasPages {
  public:
    // A new clear page of the size; returns its index.
    uint32_t Add(int width, int height) {
        Raster page;
        page.width = width;
        page.height = height;
        page.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        pages_.push_back(std::move(page));
        versions_.push_back(++stamp_);
        return static_cast<uint32_t>(pages_.size() - 1);
    }
    // Pixels to write into; call Touch after.
    Raster& Edit(uint32_t i) { return pages_[i]; }
    void Touch(uint32_t i) { versions_[i] = ++stamp_; }
    // An empty raster and version 0 past the last page.
    const Raster& Page(uint32_t i) const { return i < pages_.size() ? pages_[i] : Empty(); }
    uint64_t Version(uint32_t i) const { return i < versions_.size() ? versions_[i] : 0; }
    size_t size() const { return pages_.size(); }
    void Clear() {
        pages_.clear();
        versions_.clear();
    }

  private:
    static const Raster& Empty() {
        static const Raster empty;
        return empty;
    }
    std::vector<Raster> pages_;
    std::vector<uint64_t> versions_;
    uint64_t stamp_ = 0;
};

}  // namespace dusk::engine
