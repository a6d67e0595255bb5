#pragma once
// AbilityAssetName, AbilitiesConfigurationManager<TSelf, TList>: what the two ability list
// managers share. Each lists, per unit type, that type's ability assets in their fixed order,
// and after every completed remote fetch writes its remote key's values into those records:
// the text is parsed on a worker and applied on the main thread between frames, so a battle
// reads a record either before or after the change. A forced load runs in place instead.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/records/AbilityReferenceKinds.h"
#include "abilities/records/UnitAbilities.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Dispatch.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "platform/Json.h"
#include "platform/Record.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk::abilities {

// An ability asset as a list names it: its asset class and its name below the assets folder.
struct AbilityAssetName {
    std::string kind;
    std::string asset;
};
DUSK_RECORD(AbilityAssetName, "AbilityAssetName", (), (kind, asset))

template <class TSelf, class TList>
class AbilitiesConfigurationManager : public ScriptableSingletonManager<TSelf> {
  public:
    using Type = decltype(TList::type);

    bool forceUpdate = false;
    std::vector<AbilityReferenceDataBase*> ExcludeFromPreview;

    virtual std::vector<TList>& Lists() = 0;
    const std::vector<TList>& Lists() const {
        return const_cast<AbilitiesConfigurationManager*>(this)->Lists();
    }
    // The first list of that type, or null.
    const TList* GetByType(Type type) const {
        for (const TList& l : Lists())
            if (l.type == type) return &l;
        return nullptr;
    }
    bool ExcludedFromPreview(const AbilityReferenceDataBase* a) const {
        for (const AbilityReferenceDataBase* e : ExcludeFromPreview)
            if (e == a) return true;
        return false;
    }

    // A tuning aid: the next load waits for its values.
    void ForceRemote() {
        forceUpdate = true;
        RemoteConfigurationManager::FetchRemote();
    }
    // Parses on a worker; the values are applied on the main thread when the parse is done.
    engine::Task<std::shared_ptr<ParsedAbilityValues<Type>>> LoadConfigAsync() {
        forceUpdate = false;
        auto config = platform::RemoteConfigService::Instance().appConfig();
        auto task = engine::Workers::Run(
            [config, key = std::string(TSelf::kRemoteKey)] { return Parse(*config, key); });
        task.Then([self = engine::Ref<AbilitiesConfigurationManager>(this)](const auto& done) {
            if (AbilitiesConfigurationManager* m = self.get()) m->Apply(*done.Get());
        });
        return task;
    }
    // Parses and applies at once on this thread; nothing waits on a worker.
    void LoadConfigNow() {
        forceUpdate = false;
        Apply(*Parse(*platform::RemoteConfigService::Instance().appConfig(), TSelf::kRemoteKey));
    }
    void RemoteConfigFetched(RemoteConfigurationManager& /*sender*/,
                             const platform::ConfigResponse& /*response*/) {
        if (forceUpdate)
            LoadConfigNow();
        else
            LoadConfigAsync();
    }

    void OnEnable() override {
        ScriptableSingletonManager<TSelf>::OnEnable();
        auto& fetched = RemoteConfigurationManager::OnFetchCompleted;
        fetched.Remove(this, &AbilitiesConfigurationManager::RemoteConfigFetched);  // once only
        fetched.Add(this, &AbilitiesConfigurationManager::RemoteConfigFetched);
    }
    void OnDisable() override {
        RemoteConfigurationManager::OnFetchCompleted.Remove(
            this, &AbilitiesConfigurationManager::RemoteConfigFetched);
    }

  protected:
    // Loads every named asset and replaces the lists; built aside first, so an unknown asset
    // kind (FormatError) leaves the manager as it was.
    template <class TNames>
    void BindLists(const std::vector<TNames>& names, Type TNames::*typeField,
                   const std::vector<AbilityAssetName>& excluded) {
        std::vector<TList> lists;
        for (const TNames& n : names) {
            TList list(n.*typeField);
            list.abilities = LoadAll(n.abilities);
            lists.push_back(std::move(list));
        }
        std::vector<AbilityReferenceDataBase*> excludedAssets = LoadAll(excluded);
        Lists() = std::move(lists);
        ExcludeFromPreview = std::move(excludedAssets);
    }

  private:
    static std::vector<AbilityReferenceDataBase*> LoadAll(
        const std::vector<AbilityAssetName>& names) {
        std::vector<AbilityReferenceDataBase*> out;
        for (const AbilityAssetName& n : names)
            out.push_back(&LoadAbilityReference(n.kind, n.asset));
        return out;
    }
    // The parsed value, or why it could not be read.
    static std::shared_ptr<ParsedAbilityValues<Type>> Parse(const platform::RuntimeConfig& config,
                                                            const std::string& key) {
        auto out = std::make_shared<ParsedAbilityValues<Type>>();
        try {
            out->values = ParseAbilityValues<Type>(config.GetJson(key));
        } catch (const platform::FormatError& e) {
            out->error = e.what();
        }
        return out;
    }
    void Apply(const ParsedAbilityValues<Type>& parsed) {
        std::string error = parsed.error;
        if (error.empty())
            error = ApplyAbilityValues<Type>(parsed.values, [this](Type t) {
                return static_cast<const UnitAbilities<Type>*>(GetByType(t));
            });
        if (!error.empty())
            engine::Log::Warning("Remote \"{}\" not applied: {}", TSelf::kRemoteKey, error);
    }
};

}  // namespace dusk::abilities
