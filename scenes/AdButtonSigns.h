#pragma once
// The signs every ad-reward button carries: a waiting mark while no ad is ready, a crossed-out
// mark when the player switched ads off, and (for a plain caption) the "watch an ad" or "claim"
// text by the ad removal.
namespace dusk {

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Label;
}

class AdsLoading;

struct AdButtonSigns {
    // `shownWhenReady`: the part of the button hidden while no ad can be shown (may be null).
    // `caption`: a label whose text is only the ad offer; null when a view writes it.
    static AdsLoading& Add(engine::SceneObject& button, engine::SceneObject* shownWhenReady,
                           engine::ui::Label* caption);
};

}  // namespace dusk
