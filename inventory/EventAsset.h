#pragma once
// An object that belongs to one wardrobe skin (a seasonal decoration): shown while that skin is
// active; `DisableTarget` always shows the reverse.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "inventory/WardrobeCharacter.h"

namespace dusk {

class WardrobeManager;
class WardrobeSkin;

enum class EventType : int32_t { Halloween = 0, Christmas = 1, None = 2 };

class EventAsset : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> DisableTarget;
    EventType Event = EventType::None;
    engine::Ref<WardrobeSkin> skin;

    bool CharacterIsUsingDefault() const;
    bool SkinIsActive() const;
    bool AnotherSkinIsSelected() const;
    // Shows the image, else the renderer, else the object; the target gets the reverse.
    void SetActive(bool value);

    void OnStart() override;
    void OnTick() override;
    void OnDestroy() override;

  private:
    void SkinChanged(WardrobeManager& wardrobe, WardrobeCharacter character);
    bool subscribed_ = false;
};

}  // namespace dusk
