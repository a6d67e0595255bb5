#include "inventory/CharacterController.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/ui/Image.h"
#include "inventory/WardrobeManager.h"
#include "online/AnalyticsManager.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<EquipmentType, 4> kSlots = {EquipmentType::Head, EquipmentType::Body,
                                                 EquipmentType::Staff, EquipmentType::OffHand};
// The slots' keys under "powerModifiers" and their names in the purchase reports.
constexpr std::array<const char*, 4> kModifierKeys = {"hood", "robe", "staff", "offhand"};
constexpr std::array<const char*, 4> kPurchaseNames = {"Hood", "Robe", "Staff", "Offhand"};
// Which parts each slot's update dresses: [first, last) of kPartNames.
constexpr std::array<std::pair<size_t, size_t>, 4> kSlotParts = {
    {{0, 5}, {5, 16}, {16, 17}, {0, 0}}};

void Warn(const std::string& text) {
    engine::Log::Warning("<color=yellow>CharacterController: {}</color>", text);
}

// The remote text as a JSON object; anything else is logged and read as an empty one.
Json ParseObject(const std::string& text, const char* key) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Warn(std::string("\"") + key + "\" is not a JSON object; read as absent");
        return Json::object();
    }
    return j;
}

// The modifier of `tier` from the cumulative steps: 1 at or below tier 1 and for a slot
// without steps, the last step above the last.
double ModifierAt(const std::vector<double>& m, int tier) {
    if (tier < 2 || m.empty()) return 1;
    const size_t i = static_cast<size_t>(tier - 2);
    return i < m.size() ? m[i] : m.back();
}

}  // namespace

size_t CharacterController::SlotIndex(EquipmentType type) {
    for (size_t i = 0; i < kSlots.size(); ++i)
        if (kSlots[i] == type) return i;
    throw std::invalid_argument("CharacterController: not a gear slot");
}

int CharacterController::Tier(EquipmentType type) {
    const CharacterController* c = Instance();
    return c ? c->slot(type).tier : 1;
}

int CharacterController::TierVisual(EquipmentType type) {
    const CharacterController* c = Instance();
    return c ? c->slot(type).tierVisual : 1;
}

void CharacterController::SetTierVisual(EquipmentType type, int tier) {
    if (CharacterController* c = Instance()) c->UpdateSprite(type, tier, 0);
}

int CharacterController::MaxTiers() {
    const CharacterController* c = Instance();
    return c ? c->maxTiers : 10;
}

int CharacterController::MaxSkins() {
    const CharacterController* c = Instance();
    return c ? c->maxSkins : 2;
}

double CharacterController::Modifier(EquipmentType type) {
    const CharacterController* c = Instance();
    if (!c) return 1;
    const Slot& s = c->slot(type);
    return std::max(ModifierAt(s.modifiers, s.tier), 1.0);
}

double CharacterController::EquipmentModifier() {
    double product = 1;
    for (EquipmentType t : kSlots) product *= Modifier(t);
    return std::max(product, 1.0);
}

const std::vector<int32_t>& CharacterController::Skins(EquipmentType type) {
    static const std::vector<int32_t> none;
    const CharacterController* c = Instance();
    if (!c || std::find(kSlots.begin(), kSlots.end(), type) == kSlots.end()) return none;
    return c->slot(type).skins;
}

double CharacterController::CalculateDifference(EquipmentType equipmentType, int endTier) {
    const size_t i = SlotIndex(equipmentType);
    const CharacterController* c = Instance();
    if (!c) return 0;
    const Slot& s = c->slots_[i];
    const double current = ModifierAt(s.modifiers, s.tier);
    const double target = ModifierAt(s.modifiers, endTier);
    return target > current ? target / current - 1 : 0;
}

void CharacterController::AddSkin(EquipmentType type, int id) {
    CharacterController* c = Instance();
    if (!c) return;
    auto add = [&](EquipmentType t) {
        auto& list = c->slot(t).skins;
        if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    };
    if (type == EquipmentType::Set)
        for (EquipmentType t : kSlots) add(t);
    else if (std::find(kSlots.begin(), kSlots.end(), type) != kSlots.end())
        add(type);
    if (id == -1) WardrobeManager::UnlockSkin(c->halloweenSkin.get(), true);
    if (id == -2) WardrobeManager::UnlockSkin(c->christmasSkin.get(), true);
    c->Save();
}

void CharacterController::SetTier(EquipmentType type, int tier, bool force) {
    const size_t i = SlotIndex(type);
    Slot& s = slots_[i];
    if (s.tier >= tier && !force) return;
    s.tier = tier;
    UpdateSprite(type, tier, kTierChangeDelay);
    AnalyticsManager::EquipmentBought(kPurchaseNames[i], tier);
    Save();
}

void CharacterController::UpdateSprite(EquipmentType type, int tier, float delay) {
    SlotIndex(type);  // refuses another type before anything starts
    StartRoutine(SpriteUpdate(type, tier, delay));
}

engine::Routine<> CharacterController::SpriteUpdate(EquipmentType type, int tier, float delay) {
    if (delay > 0) co_await engine::Seconds(delay);
    if (type != EquipmentType::OffHand) {
        const EquipmentDetails* labels = LabelsFor(tier);
        if (!labels) co_return;
        ApplyLabels(type, *labels);
    }
    slot(type).tierVisual = tier;
    Save();
}

const EquipmentDetails* CharacterController::LabelsFor(int tier) const {
    if (WardrobeManager::IsActiveSkinDefault(WardrobeCharacter::Necromancer)) {
        if (tier >= 1 && static_cast<size_t>(tier) <= equipmentDetails.size())
            return &equipmentDetails[static_cast<size_t>(tier - 1)];
        Warn("no labels for tier " + std::to_string(tier));
        return nullptr;
    }
    const WardrobeSkin* skin = WardrobeManager::GetActiveSkin(WardrobeCharacter::Necromancer);
    const std::string title = skin ? skin->Title : "";
    auto it = skinDetails.find(title);
    if (it != skinDetails.end()) return &it->second;
    Warn("no labels for the skin \"" + title + "\"");
    return nullptr;
}

void CharacterController::ApplyLabels(EquipmentType type, const EquipmentDetails& labels) {
    const auto [first, last] = kSlotParts[SlotIndex(type)];
    const auto& fields = EquipmentDetails::Fields();
    for (size_t p = first; p < last; ++p) {
        engine::ui::Image* image = parts[p].get();
        if (!image) continue;
        const std::string& label = labels.*fields[p].label;
        const std::string* sprite = library ? library->GetSprite(kPartNames[p], label) : nullptr;
        if (sprite)
            image->SetSprite(*sprite);
        else
            Warn("no sprite for " + std::string(kPartNames[p]) + " \"" + label + "\"");
    }
}

void CharacterController::OnActiveSkinChanged(WardrobeManager& /*sender*/,
                                              WardrobeCharacter character) {
    if (character != WardrobeCharacter::Necromancer) return;
    for (EquipmentType t :
         {EquipmentType::Body, EquipmentType::Head, EquipmentType::OffHand, EquipmentType::Staff})
        UpdateSprite(t, slot(t).tierVisual, 0);
}

std::shared_ptr<CharacterSaveFile> CharacterController::CreateSaveData() {
    auto save = std::make_shared<CharacterSaveFile>();
    const Slot &head = slot(EquipmentType::Head), &body = slot(EquipmentType::Body),
               &staff = slot(EquipmentType::Staff), &off = slot(EquipmentType::OffHand);
    save->BodyTier = body.tier;
    save->BodyTierVisual = body.tierVisual;
    save->HeadTier = head.tier;
    save->HeadTierVisual = head.tierVisual;
    save->OffHandTier = off.tier;
    save->OffHandTierVisual = off.tierVisual;
    save->StaffTier = staff.tier;
    save->StaffTierVisual = staff.tierVisual;
    save->BodySkins = body.skins;
    save->HeadSkins = head.skins;
    save->StaffSkins = staff.skins;
    save->OffHandSkins = off.skins;
    return save;
}

void CharacterController::LoadSaveData(std::shared_ptr<CharacterSaveFile> save) {
    if (!save) return;
    auto take = [&](EquipmentType t, int32_t tier, int32_t visual,
                    const std::optional<std::vector<int32_t>>& skins) {
        Slot& s = slot(t);
        s.tier = tier;
        s.tierVisual = visual > maxTiers ? 1 : visual;
        if (skins) s.skins = *skins;
    };
    take(EquipmentType::Head, save->HeadTier, save->HeadTierVisual, save->HeadSkins);
    take(EquipmentType::Body, save->BodyTier, save->BodyTierVisual, save->BodySkins);
    take(EquipmentType::Staff, save->StaffTier, save->StaffTierVisual, save->StaffSkins);
    take(EquipmentType::OffHand, save->OffHandTier, save->OffHandTierVisual, save->OffHandSkins);
}

void CharacterController::ReadEquipment() {
    const Json equipment = ParseObject(RemoteValue(kEquipmentKey), kEquipmentKey);
    Json powers = Json::object();
    if (auto it = equipment.find("powerModifiers"); it != equipment.end()) {
        if (it->is_object())
            powers = *it;
        else
            Warn("\"powerModifiers\" is not an object; every modifier is 1");
    }
    for (size_t i = 0; i < kSlots.size(); ++i) {
        Slot& s = slots_[i];
        s.modifiersRaw.clear();
        s.modifiers.clear();
        auto it = powers.find(kModifierKeys[i]);
        if (it == powers.end()) continue;
        const bool numbers = it->is_array() && std::all_of(it->begin(), it->end(),
                                                           [](auto& v) { return v.is_number(); });
        if (!numbers) {
            Warn(std::string("\"") + kModifierKeys[i] +
                 "\" is not a list of numbers; its "
                 "modifier is 1");
            continue;
        }
        for (const auto& v : *it) {
            const double step = v.template get<double>();
            s.modifiersRaw.push_back(step);
            s.modifiers.push_back((s.modifiers.empty() ? 1.0 : s.modifiers.back()) * (1 + step));
        }
    }
    equipmentDetails.clear();
    for (int t = 1; t <= maxTiers; ++t) {
        auto it = equipment.find("T" + std::to_string(t));
        equipmentDetails.push_back(it == equipment.end() ? EquipmentDetails{}
                                                         : EquipmentDetails::Read(*it));
    }
}

void CharacterController::ReadSkins() {
    const Json skins = ParseObject(RemoteValue(kSkinsKey), kSkinsKey);
    skinDetails.clear();
    for (int s = 1; s <= maxSkins; ++s) {
        const std::string key = "S" + std::to_string(s);
        auto it = skins.find(key);
        if (it == skins.end()) continue;
        auto name = it->is_object() ? it->find("skin_name") : it->end();
        if (!it->is_object() || name == it->end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            Warn("skin entry " + key + " has no \"skin_name\"; skipped");
            continue;
        }
        if (!skinDetails.emplace(name->get<std::string>(), EquipmentDetails::Read(*it)).second)
            Warn("skin entry " + key + " repeats \"" + name->get<std::string>() +
                 "\"; the first stands");
    }
}

engine::Routine<> CharacterController::Initialize(bool loadedSaveFile) {
    ReadEquipment();
    ReadSkins();
    if (loadedSaveFile) {
        for (EquipmentType t : kSlots)
            if (slot(t).tierVisual == 0) slot(t).tierVisual = slot(t).tier;
        for (EquipmentType t : kSlots) UpdateSprite(t, slot(t).tierVisual, 0);
        auto holds = [&](int id) {
            return std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) {
                return std::find(s.skins.begin(), s.skins.end(), id) != s.skins.end();
            });
        };
        if (holds(-1) && WardrobeManager::IsSkinLocked(halloweenSkin.get()))
            WardrobeManager::UnlockSkin(halloweenSkin.get(), true);
        if (holds(-2) && WardrobeManager::IsSkinLocked(christmasSkin.get()))
            WardrobeManager::UnlockSkin(christmasSkin.get(), true);
    }
    co_await engine::NextFrame();
}

std::string CharacterController::RemoteValue(std::string_view key) const {
    // Before any fetch has completed there are no remote values: the figure keeps its defaults.
    const auto config = platform::RemoteConfigService::Instance().appConfig();
    return config ? config->GetJson(key, "{}") : "{}";
}

void CharacterController::OnCreate() {
    PersistantManager::OnCreate();
    WardrobeManager::OnActiveSkinChanged.Remove(this, &CharacterController::OnActiveSkinChanged);
    WardrobeManager::OnActiveSkinChanged.Add(this, &CharacterController::OnActiveSkinChanged);
}

void CharacterController::OnDestroy() {
    WardrobeManager::OnActiveSkinChanged.Remove(this, &CharacterController::OnActiveSkinChanged);
}

}  // namespace dusk
