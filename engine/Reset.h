#pragma once
// Process-wide state (singleton instances, static events, caches) returns to its start state at
// a process reset, so a test fixture can give every test the process as it started.
#include <functional>
#include <utility>

namespace dusk::engine {

// Registers `fn` to run on every reset. Plain values are ProcessValues; this raw hook is for
// objects that reset themselves as a whole (a static event dropping its subscribers, an engine
// system installed on first use that registers its reset together with its frame step).
void OnProcessReset(std::function<void()> fn);

// Runs every registered reset, newest registration first.
void RunProcessResets();

// A value owned for the whole process: declare it static (function-local, namespace or class
// scope) where the plain value would be. It registers its own reset when constructed, so values
// constructed later are reset first. Neither copied nor moved: the reset holds its address.
template <class T>
class ProcessValue {
  public:
    // Starts as T{args...} (T{} without any); every reset puts a new one in its place.
    ProcessValue() : value_{} {
        OnProcessReset([this] { value_ = T{}; });
    }
    template <class... Args>
    explicit ProcessValue(Args... args) : value_{args...} {
        OnProcessReset([this, args...] { value_ = T{args...}; });
    }

    // Starts as T{}; every reset hands it to `toStart` instead of replacing it: for state that
    // keeps part of itself across resets (a lock, ids that keep counting, an installed hook) or
    // has to let go of something first.
    static ProcessValue ResetBy(std::function<void(T&)> toStart) {
        return ProcessValue(Custom{}, std::move(toStart), false);
    }
    // Like ResetBy, and `toStart` also builds the start state now: for a start only a function
    // can build, on a value that is never replaced.
    static ProcessValue StartBy(std::function<void(T&)> toStart) {
        return ProcessValue(Custom{}, std::move(toStart), true);
    }

    ProcessValue(const ProcessValue&) = delete;
    ProcessValue& operator=(const ProcessValue&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

  private:
    struct Custom {};
    ProcessValue(Custom, std::function<void(T&)> toStart, bool now) : value_{} {
        if (now) toStart(value_);
        OnProcessReset([this, fn = std::move(toStart)] { fn(value_); });
    }

    T value_;
};

}  // namespace dusk::engine
