#pragma once
// A configuration asset with a local value and a remote twin: the JSON text of one remote
// configuration key, parsed into a second T after every completed fetch. Reading the asset as a
// T gives the remote value while useRemote is set (the default), else the local one. Before any
// fetch completes, the remote value is the one stored in the asset file.
//
// A missing key reads as "{}": a record T gets its constructor defaults, while a list T does not
// parse and keeps its value. Text that does not fit T leaves the remote value as it was.
//
// With useTasks (the default) the text is parsed on a worker thread and the new value is
// swapped in on the main thread at a frame start, so a reader never sees a value half made;
// the refresh shows from a later frame on. Without it the value changes within the completion.
// When loads overlap, the newest one's value stays, whichever parse finishes last.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "core/config/CopiedMember.h"
#include "core/config/IRemoteReferenceData.h"
#include "core/config/ReferenceData.h"
#include "core/config/RemoteConfigurationManager.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/app/Operation.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

template <class T>
class RemoteReferenceData : public ReferenceData<T>, public IRemoteReferenceData {
  public:
    std::string json;        // indented JSON of the local value, refreshed by OnValidate
    std::string remoteJson;  // the last text read for remoteKey
    T remoteData{};
    std::string remoteKey;
    bool useRemote = true;
    bool useTasks = true;

    operator const T&() const { return Value(); }  // NOLINT: the asset reads as its value
    const T& Value() const { return useRemote ? remoteData : this->data; }

    // Whether the asset carries remote data: its stored local JSON is not empty and holds no
    // empty object.
    bool HasRemote() const override {
        return !json.empty() && json.find("{}") == std::string::npos;
    }
    bool UsingRemote() const override { return useRemote; }
    bool IsLocalUpToDate() const override {
        return !HasRemote() ||
               platform::json::Write(this->data) == platform::json::Write(remoteData);
    }
    std::string Name() const override { return this->assetName(); }

    // Reads and parses remoteKey's text on a worker; the operation completes once the value is
    // in place (or was refused).
    virtual platform::Operation<> LoadConfigTask() {
        std::shared_ptr<const platform::RuntimeConfig> config =
            platform::RemoteConfigService::Instance().appConfig();
        const uint64_t load = ++loads_;
        auto parsed = platform::RunOnWorker(
            [config, key = remoteKey] { return std::make_shared<Parsed>(Parse(*config, key)); });
        platform::Operation<> done = platform::Operation<>::Pending();
        parsed.Then([self = engine::Ref<RemoteReferenceData>(this), load, done](const auto& op) {
            if (RemoteReferenceData* asset = self.get()) asset->Publish(load, *op.Get());
            done.Complete();
        });
        return done;
    }

    // The same at once: with `update` the text is read again from the current configuration,
    // without it the stored remoteJson is parsed again.
    virtual void LoadConfig(bool update) {
        const uint64_t load = ++loads_;
        Parsed parsed;
        if (update) {
            parsed = Parse(*platform::RemoteConfigService::Instance().appConfig(), remoteKey);
        } else {
            parsed.text = remoteJson;
            parsed.present = true;
            Fill(parsed);
        }
        Publish(load, std::move(parsed));
    }

    // Rewrites the local JSON and re-reads the stored remote text; the game does not call it.
    virtual void OnValidate() {
        json = platform::json::Write(this->data, true);
        if (useRemote) LoadConfig(false);
    }

    void FetchCompleted(RemoteConfigurationManager& /*sender*/,
                        const platform::ConfigResponse& /*response*/) {
        if (useTasks)
            LoadConfigTask();
        else
            LoadConfig(true);
    }

    // Where the file's "remoteData" repeats "data" byte for byte, as most shipped files do, the
    // value is parsed once; any other text is read as it stands.
    void Bind(std::string_view text) override {
        if (std::optional<std::string> rest = WithoutCopiedMember(text, "data", "remoteData");
            rest && BindOnce(*rest))
            return;
        platform::json::Read(text, *this);
    }
    void OnEnable() override {
        auto& completed = RemoteConfigurationManager::OnFetchCompleted;
        completed.Remove(this, &RemoteReferenceData::FetchCompleted);  // once only
        completed.Add(this, &RemoteReferenceData::FetchCompleted);
    }
    void OnDisable() override {
        RemoteConfigurationManager::OnFetchCompleted.Remove(this,
                                                            &RemoteReferenceData::FetchCompleted);
    }

    BOOST_DESCRIBE_CLASS(RemoteReferenceData, (ReferenceData<T>),
                         (json, remoteJson, remoteData, remoteKey, useRemote, useTasks), (), ())

  private:
    // `rest` is the file's text without its copied "remoteData". The remote value is bound from
    // the local one's JSON onto what it held, as the full read binds it. False, with nothing
    // changed, where the full read must decide: on any error, so that it names the member the
    // full read meets first.
    bool BindOnce(const std::string& rest) {
        nlohmann::ordered_json j;
        try {
            j = platform::json::detail::Parse(rest);
        } catch (const std::exception&) {
            return false;
        }
        const auto local = j.is_object() ? j.find("data") : j.end();
        if (local == j.end()) return false;
        // A list is read afresh whatever it held: the remote one comes out as the local.
        constexpr bool kFresh = platform::detail::IsList<T>::value;
        T twin{};
        if constexpr (!kFresh) {
            twin = remoteData;
            try {
                platform::detail::JsonContext c;
                platform::detail::FromJson(*local, twin, c);
            } catch (...) {
                return false;
            }
        }
        try {
            platform::json::ReadValue(j, *this);
        } catch (const std::exception&) {
            return false;
        }
        if constexpr (kFresh)
            remoteData = this->data;
        else
            remoteData = std::move(twin);
        return true;
    }

    struct Parsed {
        std::string text;
        bool present = false;  // the key was in the configuration
        std::optional<T> value;
        std::string error;
    };

    // Touches nothing but its arguments: it runs on worker threads.
    static Parsed Parse(const platform::RuntimeConfig& config, const std::string& key) {
        Parsed p;
        p.present = config.HasKey(key);
        p.text = config.GetJson(key, "{}");
        Fill(p);
        return p;
    }
    static void Fill(Parsed& p) {
        try {
            T value{};
            if (!platform::json::Read(p.text, value)) {
                p.error = "no value (null)";
                return;
            }
            // A record that can tell it would break the game (Fault() not empty) is refused.
            if constexpr (requires { value.Fault(); }) {
                p.error = value.Fault();
                if (!p.error.empty()) return;
            }
            p.value = std::move(value);
        } catch (const platform::FormatError& e) {
            p.error = e.what();
        }
    }

    void Publish(uint64_t load, Parsed parsed) {
        if (load < shown_) return;  // a newer load is already in place
        shown_ = load;
        remoteJson = std::move(parsed.text);
        if (parsed.value) {
            remoteData = std::move(*parsed.value);
        } else if (parsed.present) {
            engine::Log::Warning(
                "{}: the remote value of \"{}\" was refused ({}); the previous "
                "one stays",
                Name(), remoteKey, parsed.error);
        }
    }

    uint64_t loads_ = 0;  // loads started
    uint64_t shown_ = 0;  // the load whose text is in place
};

template <class T>
constexpr platform::RecordName dusk_record_name(platform::RecordTag<RemoteReferenceData<T>>) {
    return {"RemoteReferenceData`1", platform::kGameLibrary, false};
}

}  // namespace dusk
