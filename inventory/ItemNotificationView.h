#pragma once
// The new-item badge of one item's tile: shown while the item is unseen; when the tile goes out
// of view the item becomes seen. It listens to its current item only: a tile given another item,
// disabled or destroyed lets the old one go (items outlive screens).
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk {

namespace engine {
class SceneObject;
}
class Item;

class ItemNotificationView : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> notification;

    const std::shared_ptr<Item>& item() const { return _item; }
    // Shows `item` (null: none) and listens to it instead of the item before.
    void SetItem(std::shared_ptr<Item> item);
    void OnSeenChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Listen(bool on);
    std::shared_ptr<Item> _item;
    std::weak_ptr<Item> listening_;  // the item whose SeenChanged holds our handler
};

}  // namespace dusk
