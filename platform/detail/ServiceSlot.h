#pragma once
// The process-wide slot of a platform service: the installed one, or the default made on first
// use; a process reset empties it.
#include <functional>
#include <memory>
#include <utility>

#include "engine/Reset.h"

namespace dusk::platform::detail {

template <class T>
class ServiceSlot {
  public:
    explicit ServiceSlot(std::function<std::shared_ptr<T>()> makeDefault)
        : makeDefault_(std::move(makeDefault)) {}

    T& Get() {
        std::shared_ptr<T>& s = *service_;
        if (!s) s = makeDefault_();
        return *s;
    }
    void Set(std::shared_ptr<T> service) { *service_ = std::move(service); }

  private:
    std::function<std::shared_ptr<T>()> makeDefault_;
    engine::ProcessValue<std::shared_ptr<T>> service_;
};

}  // namespace dusk::platform::detail
