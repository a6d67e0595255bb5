#pragma once
// The rating dialog the desktop shows for a store review: "Rate now" opens the game's store
// page, "Not now" (or a tap beside the window) closes it. InGameStoreReview opens it.
#include <functional>
#include <utility>

#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class RatingPopupView : public Popup {
  public:
    // "RatingPopup" under `parent`; returns its window, hidden, which carries the view.
    static engine::SceneObject& Build(engine::SceneObject& parent);

    // Shows the dialog; `closed` runs once when it is hidden again. A dialog already open
    // reports its earlier opener closed first.
    void Open(std::function<void()> closed);
    void PressedRate();

    void OnDisable() override;

  private:
    void ReportClosed();
    std::function<void()> closed_;
};

}  // namespace dusk
