#pragma once
// The wardrobe: every skin of the necromancer, Didozo and Vlad, which are unlocked, which each
// character chose, and the running seasonal event, whose skins stand in for the defaults. A
// configuration asset (assets/Managers/WardrobeManager.json: {"skins": [asset names]}) and the
// owner of the "wardrobe" record, which it takes on every DataManager::OnLoad.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "inventory/WardrobeSave.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

class WardrobeManager : public ScriptableSingletonManager<WardrobeManager>, public IDataProvider {
  public:
    using EventContext = WardrobeEventContext;
    static constexpr const char* StaticKey = "wardrobe";
    static constexpr const char* SAVE_FILE = "wardrobe";
    static constexpr const char* SAVE_PATH = "/Saves/";
    static constexpr const char* OldPath = "/Saves/";

    // Raised with the wardrobe and the character whose chosen skin changed.
    static inline engine::StaticEvent<WardrobeManager&, WardrobeCharacter> OnActiveSkinChanged;

    // Every skin; the order decides which wins where several match.
    std::vector<engine::Ref<WardrobeSkin>> skins;
    std::map<WardrobeCharacter, engine::Ref<WardrobeSkin>> activeSkinLookup;
    std::vector<engine::Ref<WardrobeSkin>> unlockedSkins;  // a set: each skin once
    EventContext eventContext = EventContext::None;        // for the run only

    // All of these read the singleton; without a wardrobe they answer as for no skin.
    static bool IsSkinLocked(const WardrobeSkin* skin);
    static std::vector<WardrobeSkin*> CharacterSkinsAvailable(const WardrobeSkin* skin);
    static bool CanSelect(const WardrobeSkin* skin);
    static EventContext GetEventContext();
    static void SetEventContext(EventContext context);
    static WardrobeSkin* GetActiveSkin(WardrobeCharacter character);
    // The active skin's title, empty without one; read in place, for checks made every frame.
    static const std::string& ActiveSkinTitle(WardrobeCharacter character);
    static WardrobeSkin* GetDefaultSkin(WardrobeCharacter character);
    static WardrobeSkin* GetEventSkin(WardrobeCharacter character);
    static bool IsCharacterUsingDefault(WardrobeCharacter character);
    static bool IsSkinActive(const WardrobeSkin* skin);
    static bool IsSkinSelected(const WardrobeSkin* skin);
    static bool IsSkinDefault(const WardrobeSkin* skin);
    // False when the character has no active skin.
    static bool IsActiveSkinDefault(WardrobeCharacter character);
    static void SelectSkin(WardrobeSkin* skin);
    // Saves only when the skin was not unlocked yet.
    static void UnlockSkin(WardrobeSkin* skin, bool save);

    const std::vector<engine::Ref<WardrobeSkin>>& Skins() const { return skins; }
    std::string Key() const override { return StaticKey; }
    WardrobeSave Data() const;
    void Save() const;
    // Takes the stored record; one of another class is logged and read as a new one.
    void Load();
    void OnDataLoaded(const WardrobeSave* save);

    // List editing for the editor.
    void AddSkin(WardrobeSkin* skin);
    void RemoveSkin(WardrobeSkin* skin);
    void SetDefaultSkin(WardrobeSkin* skin);

    // {"skins": ["Wardrobe/Skins/Necromancer Default", ...]}; throws platform::FormatError.
    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool IsUnlocked(const WardrobeSkin* skin) const;
};
DUSK_SAVE_PROVIDER(WardrobeManager, WardrobeSave)

}  // namespace dusk
