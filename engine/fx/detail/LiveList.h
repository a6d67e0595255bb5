#pragma once
// The live members of an engine module (animators, simulating renderers, cameras), kept in
// creation order by their id(). A walk may add or remove members: removed ones are skipped,
// added ones wait for the next walk. Internal to the engine's sources.
#include <algorithm>
#include <vector>

namespace dusk::engine::fx_detail {

template <class T>
class LiveList {
  public:
    void Add(T* item) {
        if (walking_) {
            added_.push_back(item);
            return;
        }
        auto at = std::lower_bound(items_.begin(), items_.end(), item,
                                   [](const T* a, const T* b) { return a->id() < b->id(); });
        items_.insert(at, item);
    }
    void Remove(T* item) {
        std::erase(added_, item);
        auto it = std::find(items_.begin(), items_.end(), item);
        if (it == items_.end()) return;
        if (walking_)
            *it = nullptr;
        else
            items_.erase(it);
    }
    template <class F>
    void Walk(F&& fn) {
        walking_ = true;
        for (size_t i = 0; i < items_.size(); ++i)
            if (T* item = items_[i]) fn(*item);
        walking_ = false;
        std::erase(items_, nullptr);
        auto added = std::move(added_);
        added_.clear();
        for (T* item : added) Add(item);
    }
    // Outside a walk: no gaps.
    const std::vector<T*>& items() const { return items_; }
    void Clear() {
        items_.clear();
        added_.clear();
    }

  private:
    std::vector<T*> items_;
    std::vector<T*> added_;
    bool walking_ = false;
};

}  // namespace dusk::engine::fx_detail
