#pragma once
// A remote-backed configuration asset that refuses a remote value which would break the game:
// ValidationError(value), found by argument lookup, names why (a zero divisor, a negative
// count, a rank outside the table). The refusal is logged and the previous remote value stays;
// a missing key still gives the record's defaults.
#include <memory>
#include <string>
#include <string_view>

#include "core/config/RemoteReferenceData.h"

namespace dusk {

template <class T>
class CheckedRemoteReferenceData : public RemoteReferenceData<T> {
  public:
    using Base = RemoteReferenceData<T>;

    platform::Operation<> LoadConfigTask() override {
        auto previous = std::make_shared<T>(this->remoteData);
        platform::Operation<> done = Base::LoadConfigTask();
        // Runs in the same call that put the new value in place, before anyone reads it.
        done.Then([self = engine::Ref<CheckedRemoteReferenceData>(this), previous](const auto&) {
            if (CheckedRemoteReferenceData* asset = self.get()) asset->Keep(*previous);
        });
        return done;
    }

    void LoadConfig(bool update) override {
        T previous = this->remoteData;
        Base::LoadConfig(update);
        Keep(previous);
    }

    // Takes `text` as the key's remote value, as a completed fetch would; false when it was
    // refused (unreadable or breaking) and the previous value stayed.
    bool ApplyRemote(std::string_view text) {
        T probe{};
        try {
            platform::json::Read(text, probe);
        } catch (const std::exception&) {
            this->remoteJson = std::string(text);
            Base::LoadConfig(false);  // logs the refusal
            return false;
        }
        this->remoteJson = std::string(text);
        return !Refused(probe) && (LoadConfig(false), true);
    }

  private:
    static std::string Why(const T& value) {
        if constexpr (requires { ValidationError(value); })
            return ValidationError(value);
        else
            return {};
    }
    bool Refused(const T& value) const {
        const std::string why = Why(value);
        if (why.empty()) return false;
        engine::Log::Error(
            "{}: the remote value of \"{}\" was refused ({}); the previous one stays", this->Name(),
            this->remoteKey, why);
        return true;
    }
    void Keep(const T& previous) {
        if (Refused(this->remoteData)) this->remoteData = previous;
    }
};

}  // namespace dusk
