#pragma once
// Asks the player for a store review through the platform's in-app review: automatically after
// 10 and after 100 minutes of play (game time, so a paused game does not count), and whenever
// the game raises RATING_PROMPT, but never while one of the game's popups is open.
//
// The play time and the two request flags are kept under "rating.save": enqueued when a flag
// changes, when the application pauses or quits, and when the manager's scene unloads, never
// every frame (the time grows every frame and would keep the save pump from settling).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/rating/RatingSaveFile.h"
#include "core/save/SaveProviders.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/Object.h"
#include "platform/app/StoreReview.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

struct EventSender;

class RatingManager : public engine::Behaviour, public IDataProvider {
  public:
    static constexpr const char* SAVE_FILE = "rating.save";
    static constexpr const char* StaticKey = "rating.save";
    static constexpr const char* SAVE_PATH = "/Saves/";
    static constexpr float firstRequestTime = 600.0f;
    static constexpr float secondRequestTime = 6000.0f;

    float totalTime = 0;
    bool firstRequest = false;
    bool secondRequest = false;
    // Every popup of the loaded scenes, collected at creation.
    std::vector<engine::Ref<engine::SceneObject>> popups;

    std::string Key() const override { return SAVE_FILE; }
    static std::string OldPath() { return SAVE_PATH; }
    platform::Object Data() { return platform::Object(CreateSaveData()); }
    std::shared_ptr<RatingSaveFile> CreateSaveData() const;
    // Takes the stored record (or a new one); true when one was stored. A stored record of
    // another class is an error in the log and leaves the values as they were.
    bool LoadSaveFile();

    // Every popup in `popups` is inactive in the scene.
    bool PopupClosed() const;
    // A review request is in progress.
    bool isShowing() const { return _isShowing; }

    // RATING_PROMPT's handler.
    void RatingPromptEvent(const EventSender& sender);
    // A review request at once, without the checks of the automatic path.
    void ShowRequestDebug();

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

  private:
    void StartRequest();
    engine::Routine<> ReviewRequest();
    void Save();

    std::optional<platform::ReviewInfo> _playReviewInfo;
    bool _isShowing = false;
    bool subscribed_ = false;
};
DUSK_SAVE_PROVIDER(RatingManager, RatingSaveFile)

}  // namespace dusk
