#pragma once
// The necromancer's gear: owned and shown tier of the hood (Head), robe (Body), staff and
// off-hand, the power modifiers the tiers give (remote "Equipment"), the skin ids owned per slot,
// and the figure dressed by the labels of the shown tiers, or of the worn wardrobe skin (remote
// "Skins"). One per scene, on an object that stays active: the figure's parts may be hidden.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/types/EquipmentType.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "inventory/CharacterSaveFile.h"
#include "inventory/EquipmentDetails.h"
#include "inventory/WardrobeCharacter.h"

namespace dusk {

namespace engine {
class SpriteLibraryAsset;
namespace ui {
class Image;
}
}  // namespace engine

class WardrobeManager;
class WardrobeSkin;

class CharacterController : public PersistantManager<CharacterController, CharacterSaveFile> {
  public:
    static constexpr const char* StaticKey = "character.save";
    static constexpr const char* kEquipmentKey = "Equipment";
    static constexpr const char* kSkinsKey = "Skins";
    // The delay before a bought tier shows on the figure.
    static constexpr float kTierChangeDelay = 2.2f;

    // The figure's sprite parts in EquipmentDetails order (there is no off-hand part); each
    // part's category in the sprite library is its name.
    static constexpr std::array<std::string_view, 17> kPartNames = {
        "Face",          "HoodFront",     "HoodBack",     "ShoulderCoverFront", "ShoulderCoverBack",
        "Robe",          "Belt",          "Sleeve",       "FrontUpperArms",     "FrontLowerArms",
        "BackUpperArms", "BackLowerArms", "FrontHandTop", "FrontHandBottom",    "BackFingers",
        "BackPalm",      "Staff"};

    // One gear slot's state.
    struct Slot {
        int32_t tier = 1;
        int32_t tierVisual = 1;
        std::vector<double> modifiersRaw;  // the remote steps
        std::vector<double> modifiers;     // cumulative; entry k belongs to tier k + 2
        std::vector<int32_t> skins;        // each id once; -1 Halloween, -2 Christmas
    };

    int32_t maxTiers = 10;
    int32_t maxSkins = 2;
    // The figure's parts, set by the scene (any may be unset), and the library of their labels.
    std::array<engine::Ref<engine::ui::Image>, 17> parts;
    engine::Ref<engine::SpriteLibraryAsset> library;
    engine::Ref<WardrobeSkin> halloweenSkin, christmasSkin;

    std::vector<EquipmentDetails> equipmentDetails;  // entry t - 1 belongs to tier t
    std::map<std::string, EquipmentDetails> skinDetails;

    // Static reads through the instance (tier 1, modifier 1 and no skins without one).
    static int HeadTier() { return Tier(EquipmentType::Head); }
    static int BodyTier() { return Tier(EquipmentType::Body); }
    static int StaffTier() { return Tier(EquipmentType::Staff); }
    static int OffHandTier() { return Tier(EquipmentType::OffHand); }
    static int HeadTierVisual() { return TierVisual(EquipmentType::Head); }
    static int BodyTierVisual() { return TierVisual(EquipmentType::Body); }
    static int StaffTierVisual() { return TierVisual(EquipmentType::Staff); }
    static int OffHandTierVisual() { return TierVisual(EquipmentType::OffHand); }
    // Start the slot's sprite update at once; the shown tier is stored when it runs.
    static void SetHeadTierVisual(int tier) { SetTierVisual(EquipmentType::Head, tier); }
    static void SetBodyTierVisual(int tier) { SetTierVisual(EquipmentType::Body, tier); }
    static void SetStaffTierVisual(int tier) { SetTierVisual(EquipmentType::Staff, tier); }
    static void SetOffHandTierVisual(int tier) { SetTierVisual(EquipmentType::OffHand, tier); }
    static int MaxTiers();
    static int MaxSkins();
    static double HeadModifier() { return Modifier(EquipmentType::Head); }
    static double BodyModifier() { return Modifier(EquipmentType::Body); }
    static double StaffModifier() { return Modifier(EquipmentType::Staff); }
    static double OffHandModifier() { return Modifier(EquipmentType::OffHand); }
    // The product of the four, at least 1.
    static double EquipmentModifier();
    // The live owned-skin list of a slot (empty without an instance or for another type).
    static const std::vector<int32_t>& Skins(EquipmentType type);

    static int Tier(EquipmentType type);
    static int TierVisual(EquipmentType type);
    static void SetTierVisual(EquipmentType type, int tier);
    // The owned tier's modifier, at least 1.
    static double Modifier(EquipmentType type);
    // The relative power gain of moving the slot from its owned tier to endTier; 0 at or below
    // the owned tier. Throws std::invalid_argument for a type other than the four slots.
    static double CalculateDifference(EquipmentType equipmentType, int endTier);
    // Records an owned skin id (Set: all four slots); -1 and -2 unlock their wardrobe skins.
    // Saves in every case.
    static void AddSkin(EquipmentType type, int id);

    // Raise the owned tier (or, forced, set it in any case), show it 2.2 seconds later, report
    // the purchase and save.
    void SetHeadTier(int tier, bool force) { SetTier(EquipmentType::Head, tier, force); }
    void SetBodyTier(int tier, bool force) { SetTier(EquipmentType::Body, tier, force); }
    void SetStaffTier(int tier, bool force) { SetTier(EquipmentType::Staff, tier, force); }
    void SetOffHandTier(int tier, bool force) { SetTier(EquipmentType::OffHand, tier, force); }
    // For controls that pass a float: truncated and forced.
    void SetHeadTier(float tier) { SetHeadTier(static_cast<int>(tier), true); }
    void SetBodyTier(float tier) { SetBodyTier(static_cast<int>(tier), true); }
    void SetStaffTier(float tier) { SetStaffTier(static_cast<int>(tier), true); }
    void SetOffHandTier(float tier) { SetOffHandTier(static_cast<int>(tier), true); }
    void SetTier(EquipmentType type, int tier, bool force);

    // Start the slot's sprite update; the owned tier is not touched.
    void UpdateHeadSprite(int tier, float delay) { UpdateSprite(EquipmentType::Head, tier, delay); }
    void UpdateBodySprite(int tier, float delay) { UpdateSprite(EquipmentType::Body, tier, delay); }
    void UpdateStaffSprite(int tier, float delay) {
        UpdateSprite(EquipmentType::Staff, tier, delay);
    }
    void UpdateOffHandSprite(int tier, float delay) {
        UpdateSprite(EquipmentType::OffHand, tier, delay);
    }
    void UpdateSprite(EquipmentType type, int tier, float delay);

    // The wardrobe's change event: the necromancer's look follows his skin.
    void OnActiveSkinChanged(WardrobeManager& sender, WardrobeCharacter character);

    const Slot& slot(EquipmentType type) const { return slots_.at(SlotIndex(type)); }
    Slot& slot(EquipmentType type) { return slots_.at(SlotIndex(type)); }

    std::string SAVE_FILE() const override { return StaticKey; }
    std::shared_ptr<CharacterSaveFile> CreateSaveData() override;
    void LoadSaveData(std::shared_ptr<CharacterSaveFile> save) override;
    engine::Routine<> Initialize(bool loadedSaveFile) override;

    void OnCreate() override;
    void OnDestroy() override;

  protected:
    // The remote JSON text of a key; "{}" before any fetch. Tests replace it.
    virtual std::string RemoteValue(std::string_view key) const;

  private:
    // Head, Body, Staff, OffHand; throws std::invalid_argument for another type.
    static size_t SlotIndex(EquipmentType type);
    // Building the modifiers and labels from the remote values; a broken value is logged and
    // read as absent.
    void ReadEquipment();
    void ReadSkins();
    engine::Routine<> SpriteUpdate(EquipmentType type, int tier, float delay);
    // The labels the figure wears now for `tier`, or null (logged) when there are none.
    const EquipmentDetails* LabelsFor(int tier) const;
    void ApplyLabels(EquipmentType type, const EquipmentDetails& labels);

    std::array<Slot, 4> slots_;
};
DUSK_SAVE_PROVIDER(CharacterController, CharacterSaveFile)

}  // namespace dusk
