#pragma once
// Multicast events. Handlers are called in subscription order; the same handler may be added
// twice; removing takes away the most recent matching subscription and does nothing when there
// is none. A raise works on a snapshot of the handler list, so handlers that subscribe or
// unsubscribe during a raise change the next raise only. A throwing handler ends the raise and
// the exception reaches the raiser's caller.
//
// Adding and removing are safe from any thread, also while another thread raises, and take no
// lock: the list is never changed in place; a new list replaces it by compare-and-swap, retried
// when another change got in first (engine/detail/SnapshotSlot.h). Handlers run on the raising
// thread.
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/Reset.h"
#include "engine/detail/SnapshotSlot.h"

namespace dusk::engine {

template <class... Args>
class Delegate {
  public:
    using Fn = std::function<void(Args...)>;

    Delegate(void (*f)(Args...)) : fn_(f) {  // NOLINT: a function converts like a C# method group
        std::memcpy(method_.data(), &f, sizeof f);
        type_ = &typeid(f);
    }

    // A member function of `obj`. On an engine object it is skipped once the object is
    // destroyed; any other `obj` must unsubscribe before it dies (the event keeps its address).
    template <class T, class M>
    requires std::is_member_function_pointer_v<M> Delegate(T* obj, M method) {
        static_assert(sizeof(M) <= sizeof(method_), "member pointer too large");
        // Called through a plain function from the stored object and method: nothing to
        // allocate for the commonest kind of subscription.
        call_ = [](const Delegate& d, Args... a) {
            M m;
            std::memcpy(&m, d.method_.data(), sizeof m);
            (static_cast<T*>(const_cast<void*>(d.target_))->*m)(std::forward<Args>(a)...);
        };
        target_ = obj;
        std::memcpy(method_.data(), &method, sizeof method);
        type_ = &typeid(M);
        if constexpr (std::is_base_of_v<Object, T>) {
            anchor_ = static_cast<const Object*>(obj)->anchor();
            anchored_ = true;
        }
    }

    // A lambda or functor. Each call makes a new identity: keep the returned delegate to
    // remove it later. What it points to must outlive its subscription (or use the owner form).
    template <class F>
    static Delegate Of(F&& f) {
        Delegate d;
        d.fn_ = std::forward<F>(f);
        d.unique_ = NextUnique();
        return d;
    }

    // Like Of, but the handler is skipped once `owner` is destroyed.
    template <class F>
    static Delegate Of(const Object& owner, F&& f) {
        Delegate d = Of(std::forward<F>(f));
        d.anchor_ = owner.anchor();
        d.anchored_ = true;
        return d;
    }

    bool operator==(const Delegate& o) const {
        if (unique_ || o.unique_) return unique_ == o.unique_;
        return target_ == o.target_ && type_ == o.type_ && method_ == o.method_;
    }

    // False once the handler's target object was destroyed.
    bool Live() const {
        if (!anchored_) return true;
        auto a = anchor_.lock();
        return a && a->alive;
    }

    void operator()(Args... a) const {
        if (call_)
            call_(*this, std::forward<Args>(a)...);
        else
            fn_(std::forward<Args>(a)...);
    }

  private:
    Delegate() = default;
    static uint64_t NextUnique() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }
    Fn fn_;
    void (*call_)(const Delegate&, Args...) = nullptr;  // a member function's, else fn_
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
    const std::type_info* type_ = nullptr;
    uint64_t unique_ = 0;
    std::weak_ptr<detail::Anchor> anchor_;
    bool anchored_ = false;
};

template <class... Args>
class Event {
  public:
    using Handler = Delegate<Args...>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Handler h) {
        list_.Update([&h](const List& current) -> std::optional<List> {
            List next;
            next.reserve(current.size() + 1);  // one block per change, not a copy then a grow
            next.insert(next.end(), current.begin(), current.end());
            next.push_back(h);
            return next;
        });
    }
    template <class T, class M>
    void Add(T* obj, M method) {
        Add(Handler(obj, method));
    }
    // Subscribes a lambda and returns the delegate that removes it.
    template <class F>
    requires std::is_invocable_v<F, Args...> Handler AddLambda(F&& f) {
        Handler h = Handler::Of(std::forward<F>(f));
        Add(h);
        return h;
    }

    void Remove(const Handler& h) {
        list_.Update([&h](const List& current) -> std::optional<List> {
            for (size_t i = current.size(); i-- > 0;) {
                if (current[i] == h) {
                    List next = current;
                    next.erase(next.begin() + static_cast<std::ptrdiff_t>(i));
                    return next;
                }
            }
            return std::nullopt;
        });
    }
    template <class T, class M>
    void Remove(T* obj, M method) {
        Remove(Handler(obj, method));
    }

    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    void Raise(Args... args) const {
        const typename Slot::Hold snapshot(list_);
        for (const Handler& h : *snapshot) {
            if (h.Live()) h(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasSubscribers() const { return !typename Slot::Hold(list_)->empty(); }
    size_t Count() const { return typename Slot::Hold(list_)->size(); }
    void Clear() { list_.Reset(); }

  private:
    using List = std::vector<Handler>;
    using Slot = detail::SnapshotSlot<List>;
    Slot list_;
};

// A process-wide event, for statics only (it must live as long as the process): the process
// reset clears its subscribers.
template <class... Args>
class StaticEvent : public Event<Args...> {
  public:
    StaticEvent() {
        OnProcessReset([this] { this->Clear(); });
    }
};

}  // namespace dusk::engine
