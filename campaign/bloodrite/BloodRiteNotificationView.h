#pragma once
// The blood rite badge: on while a reached milestone waits, except that a track not bought
// stops asking once the player has opened its screen. The seen mark lasts while the game runs;
// a later start takes it over only when it has already run longer than when it was stored.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BloodRiteController;

class BloodRiteNotificationView : public engine::Behaviour {
  public:
    static constexpr const char* _timestampKey = "bloodRiteTimestamp";

    int32_t kingdomIndex = 0;
    // The first child, taken when created.
    engine::Ref<engine::SceneObject> _notification;
    bool _seen = false;

    // The preferences key of this kingdom's mark.
    std::string TimestampKey() const;
    void Seen(bool updatePrefs);
    void Redraw();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    BloodRiteController* subscribed_ = nullptr;
};

}  // namespace dusk
