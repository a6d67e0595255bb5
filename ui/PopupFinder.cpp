#include "ui/PopupFinder.h"

#include "engine/Engine.h"
#include "ui/Popup.h"

namespace dusk {

std::vector<engine::SceneObject*> PopupFinder::PopupObjects() {
    std::vector<engine::SceneObject*> objects;
    for (Popup* popup : engine::Engine::FindObjectsOfType<Popup>(true))
        objects.push_back(&popup->object());
    return objects;
}

void PopupFinder::Install() {
    static PopupFinder finder;
    Register(&finder);
}

}  // namespace dusk
