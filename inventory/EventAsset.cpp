/*
 * Keeps an object's visibility in step with whether its wardrobe skin is active. OnTick applies
 * the state every tick, and the skin-changed event applies it at once for the matching character.
 * Both go through SetActive, which writes only on a difference.
 */
#include "inventory/EventAsset.h"

#include "engine/fx/Renderer.h"
#include "engine/ui/Image.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

bool EventAsset::CharacterIsUsingDefault() const {
    return skin && WardrobeManager::IsCharacterUsingDefault(skin->Character);
}

bool EventAsset::SkinIsActive() const { return skin && WardrobeManager::IsSkinActive(skin.get()); }

// False without a skin; SkinIsActive is false then too, so the object hides and DisableTarget
// shows.
bool EventAsset::AnotherSkinIsSelected() const {
    return skin && !CharacterIsUsingDefault() && !SkinIsActive();
}

void EventAsset::SetActive(bool value) {
    if (auto* image = object().GetComponent<engine::ui::Image>()) {
        if (image->enabled() != value) image->SetEnabled(value);
    } else if (auto* renderer = object().GetComponent<engine::Renderer>()) {
        if (renderer->enabled() != value) renderer->SetEnabled(value);
    } else if (object().activeSelf() != value) {
        object().SetActive(value);
    }
    // Equal states mean the target is wrong, since it must be the opposite of value.
    if (DisableTarget && DisableTarget->activeSelf() == value) DisableTarget->SetActive(!value);
}

void EventAsset::SkinChanged(WardrobeManager& /*wardrobe*/, WardrobeCharacter character) {
    if (skin && skin->Character == character) SetActive(SkinIsActive());
}

void EventAsset::OnStart() {
    WardrobeManager::OnActiveSkinChanged.Add(this, &EventAsset::SkinChanged);
    subscribed_ = true;
}

// The same for every event: a skin of the season shows only while it is the active one.
void EventAsset::OnTick() { SetActive(SkinIsActive() && !AnotherSkinIsSelected()); }

void EventAsset::OnDestroy() {
    // The flag is set in OnStart, so an object destroyed before starting removes nothing.
    if (subscribed_) WardrobeManager::OnActiveSkinChanged.Remove(this, &EventAsset::SkinChanged);
}

}  // namespace dusk
