#include "inventory/WardrobeManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/save/DataManager.h"
#include "engine/Log.h"
#include "platform/FormatError.h"

namespace dusk {

namespace {

bool Same(const engine::Ref<WardrobeSkin>& a, const WardrobeSkin* b) { return a.get() == b; }

}  // namespace

bool WardrobeManager::IsUnlocked(const WardrobeSkin* skin) const {
    return std::any_of(unlockedSkins.begin(), unlockedSkins.end(),
                       [&](const auto& s) { return Same(s, skin); });
}

bool WardrobeManager::IsSkinLocked(const WardrobeSkin* skin) {
    WardrobeManager* w = Instance();
    return skin && skin->Unlockable && !(w && w->IsUnlocked(skin));
}

std::vector<WardrobeSkin*> WardrobeManager::CharacterSkinsAvailable(const WardrobeSkin* skin) {
    std::vector<WardrobeSkin*> out;
    WardrobeManager* w = Instance();
    if (!w || !skin) return out;
    for (const auto& s : w->skins)
        if (s && s->Character == skin->Character && !IsSkinLocked(s.get())) out.push_back(s.get());
    return out;
}

bool WardrobeManager::CanSelect(const WardrobeSkin* skin) {
    if (!skin) return false;
    if (!IsSkinLocked(skin) && CharacterSkinsAvailable(skin).size() > 1) return true;
    return skin->EventContext != EventContext::None && skin->EventContext == GetEventContext() &&
           skin->Character != WardrobeCharacter::Vlad;
}

WardrobeManager::EventContext WardrobeManager::GetEventContext() {
    WardrobeManager* w = Instance();
    return w ? w->eventContext : EventContext::None;
}

void WardrobeManager::SetEventContext(EventContext context) {
    if (WardrobeManager* w = Instance()) w->eventContext = context;
}

WardrobeSkin* WardrobeManager::GetActiveSkin(WardrobeCharacter character) {
    WardrobeManager* w = Instance();
    if (!w) return nullptr;
    auto it = w->activeSkinLookup.find(character);
    if (it != w->activeSkinLookup.end() && it->second) return it->second.get();
    return GetDefaultSkin(character);
}

const std::string& WardrobeManager::ActiveSkinTitle(WardrobeCharacter character) {
    static const std::string kNone;
    const WardrobeSkin* skin = GetActiveSkin(character);
    return skin ? skin->Title : kNone;
}

WardrobeSkin* WardrobeManager::GetDefaultSkin(WardrobeCharacter character) {
    WardrobeManager* w = Instance();
    if (!w) return nullptr;
    if (w->eventContext != EventContext::None) return GetEventSkin(character);
    for (const auto& s : w->skins)
        if (s && s->Character == character && s->IsDefault) return s.get();
    return nullptr;
}

WardrobeSkin* WardrobeManager::GetEventSkin(WardrobeCharacter character) {
    WardrobeManager* w = Instance();
    if (!w) return nullptr;
    WardrobeSkin* found = nullptr;
    for (const auto& s : w->skins)
        if (s && s->Character == character && s->EventContext == w->eventContext) {
            found = s.get();
            break;
        }
    if (character == WardrobeCharacter::Vlad && found && IsSkinLocked(found)) {
        for (const auto& s : w->skins)
            if (s && s->Character == WardrobeCharacter::Vlad && s->IsDefault) return s.get();
        return nullptr;
    }
    return found;
}

bool WardrobeManager::IsCharacterUsingDefault(WardrobeCharacter character) {
    WardrobeManager* w = Instance();
    if (!w) return true;
    auto it = w->activeSkinLookup.find(character);
    return it == w->activeSkinLookup.end() || !it->second;
}

bool WardrobeManager::IsSkinActive(const WardrobeSkin* skin) {
    return skin && GetActiveSkin(skin->Character) == skin;
}

bool WardrobeManager::IsSkinSelected(const WardrobeSkin* skin) {
    WardrobeManager* w = Instance();
    if (!w || !skin) return false;
    auto it = w->activeSkinLookup.find(skin->Character);
    return it != w->activeSkinLookup.end() && it->second.get() == skin;
}

bool WardrobeManager::IsSkinDefault(const WardrobeSkin* skin) { return skin && skin->IsDefault; }

bool WardrobeManager::IsActiveSkinDefault(WardrobeCharacter character) {
    const WardrobeSkin* active = GetActiveSkin(character);
    return active && active->IsDefault;
}

void WardrobeManager::SelectSkin(WardrobeSkin* skin) {
    WardrobeManager* w = Instance();
    if (!w || !skin || IsSkinSelected(skin)) return;
    if (w->eventContext != EventContext::None && skin->EventContext == w->eventContext)
        w->activeSkinLookup.erase(skin->Character);  // the event skin is the default for now
    else
        w->activeSkinLookup[skin->Character] = skin;
    OnActiveSkinChanged.Raise(*w, skin->Character);
    w->Save();
}

void WardrobeManager::UnlockSkin(WardrobeSkin* skin, bool save) {
    WardrobeManager* w = Instance();
    if (!w || !skin || w->IsUnlocked(skin)) return;
    w->unlockedSkins.emplace_back(skin);
    if (save) w->Save();
}

WardrobeSave WardrobeManager::Data() const {
    WardrobeSave save;
    for (const auto& [character, skin] : activeSkinLookup)
        if (skin) save.ActiveSkins.push_back(skin->UID);
    for (const auto& skin : unlockedSkins)
        if (skin) save.UnlockedSkins.push_back(skin->UID);
    return save;
}

void WardrobeManager::Save() const {
    DataManager::Enqueue(StaticKey, platform::Object(std::make_shared<WardrobeSave>(Data())));
}

void WardrobeManager::Load() {
    const platform::Object record = DataManager::LoadSave(*this);
    std::shared_ptr<WardrobeSave> save = record.Share<WardrobeSave>();
    if (record && !save)
        engine::Log::Error(
            "<color=red>WardrobeManager: {} does not hold a WardrobeSave; the wardrobe starts "
            "anew</color>",
            StaticKey);
    OnDataLoaded(save.get());
}

void WardrobeManager::OnDataLoaded(const WardrobeSave* save) {
    activeSkinLookup.clear();
    unlockedSkins.clear();
    if (!save) return;
    auto holds = [](const std::vector<std::string>& uids, const std::string& uid) {
        return std::find(uids.begin(), uids.end(), uid) != uids.end();
    };
    for (const auto& skin : skins) {
        if (!skin) continue;
        if (holds(save->ActiveSkins, skin->UID)) activeSkinLookup[skin->Character] = skin;
        if (holds(save->UnlockedSkins, skin->UID) && !IsUnlocked(skin.get()))
            unlockedSkins.push_back(skin);
    }
}

void WardrobeManager::AddSkin(WardrobeSkin* skin) {
    if (skin) skins.emplace_back(skin);
}

void WardrobeManager::RemoveSkin(WardrobeSkin* skin) {
    std::erase_if(skins, [&](const auto& s) { return Same(s, skin); });
}

void WardrobeManager::SetDefaultSkin(WardrobeSkin* skin) {
    if (!skin) return;
    for (const auto& s : skins)
        if (s && s->Character == skin->Character) s->IsDefault = false;
    skin->IsDefault = true;
    Save();
}

void WardrobeManager::Bind(std::string_view json) {
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("WardrobeManager: the asset is not a JSON object");
    auto it = j.find("skins");
    if (it == j.end()) return;
    if (!it->is_array()) throw platform::FormatError("WardrobeManager: \"skins\" is not a list");
    std::vector<engine::Ref<WardrobeSkin>> loaded;
    for (const auto& name : *it) {
        if (!name.is_string())
            throw platform::FormatError("WardrobeManager: a skin is not named by its asset");
        loaded.emplace_back(&engine::Resources::Load<WardrobeSkin>(name.get<std::string>()));
    }
    skins = std::move(loaded);
}

void WardrobeManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    DataManager::OnLoad.Remove(this, &WardrobeManager::Load);  // once only
    DataManager::OnLoad.Add(this, &WardrobeManager::Load);
}

void WardrobeManager::OnDisable() { DataManager::OnLoad.Remove(this, &WardrobeManager::Load); }

}  // namespace dusk
