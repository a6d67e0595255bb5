#pragma once
// A vector borrowed for the length of a call and handed back with its capacity, so hot paths
// that build a short list each time (a spawned unit's behaviours, a prefab's nodes) stop
// allocating once warm. Nested calls borrow their own; each thread keeps its own spares.
#include <utility>
#include <vector>

namespace dusk::engine::detail {

template <class T>
class ScratchVector {
  public:
    ScratchVector() {
        auto& spares = Spares();
        if (!spares.empty()) {
            items_ = std::move(spares.back());
            spares.pop_back();
        }
    }
    ~ScratchVector() {
        items_.clear();
        Spares().push_back(std::move(items_));
    }
    ScratchVector(const ScratchVector&) = delete;
    ScratchVector& operator=(const ScratchVector&) = delete;

    std::vector<T>& operator*() { return items_; }
    std::vector<T>* operator->() { return &items_; }

  private:
    static std::vector<std::vector<T>>& Spares() {
        static thread_local std::vector<std::vector<T>> spares;
        return spares;
    }
    std::vector<T> items_;
};

}  // namespace dusk::engine::detail
