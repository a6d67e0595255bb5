#pragma once
// Ref<T>: a weak handle to an engine object. It reads as null once the target is destroyed, so
// no raw pointer outlives its object. Reaching through a null Ref throws NullReferenceError.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace dusk::engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p)
        : anchor_(p ? static_cast<const Object*>(p)->anchor() : nullptr), ptr_(p) {}  // NOLINT
    Ref(T& p) : Ref(&p) {}                                                            // NOLINT
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : anchor_(o.anchor_), ptr_(o.ptr_) {}  // NOLINT

    T* get() const { return (anchor_ && anchor_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        anchor_.reset();
        ptr_ = nullptr;
    }

    // Handles compare by target; two handles of destroyed objects compare equal (both null).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    // Down-cast; null when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    template <class U>
    friend class Ref;
    T& Deref() const {
        T* p = get();
        if (!p) throw NullReferenceError("reference to a destroyed or missing object");
        return *p;
    }
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

}  // namespace dusk::engine
