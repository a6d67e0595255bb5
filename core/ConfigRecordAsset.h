#pragma once
// A configuration asset holding one record read from JSON, with the design's remote key beside
// it. A record whose values would break the game (ValidationError(record) found by ADL says
// why) is refused with an error line and the previous value stays, whether it comes from the
// asset file or later from remote configuration. Missing keys take the record's defaults, so
// "{}" gives the defaults.
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk {

template <class T>
class ConfigRecordAsset : public engine::ConfigAsset {
  public:
    T data;

    const T& Value() const { return data; }

    void Bind(std::string_view json) override { Apply(json); }

    // Takes a new record from JSON text; false (logged) when it is malformed or refused.
    bool Apply(std::string_view json) {
        T next{};
        try {
            platform::json::Read(json, next);
        } catch (const std::exception& e) {
            engine::Log::Error("{}: unreadable value refused ({})", Name(), e.what());
            return false;
        }
        if constexpr (requires { ValidationError(next); }) {
            const std::string why = ValidationError(next);
            if (!why.empty()) {
                engine::Log::Error("{}: value refused, {}", Name(), why);
                return false;
            }
        }
        if constexpr (requires { next.OnAfterDeserialize(); }) next.OnAfterDeserialize();
        data = std::move(next);
        return true;
    }

  private:
    std::string Name() const { return assetName().empty() ? "config asset" : assetName(); }
};

}  // namespace dusk
