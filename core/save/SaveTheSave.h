#pragma once
// Keeps the saves not yet written: when the application pauses or quits, the save store's
// pending queue goes into the preferences store, which is flushed to disk. The next start
// replays it before anything is loaded. Lives across scene loads from creation on.
//
// Writes the save writer is still doing get up to two seconds to finish first.
//
// It runs after the features' own pause and quit hooks (it sits in the kept scene, whose
// objects hear those hooks last), so a record they enqueue then is kept too.
#include <chrono>

#include "engine/Behaviour.h"

namespace dusk {

class SaveTheSave : public engine::Behaviour {
  public:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

  private:
    static constexpr std::chrono::milliseconds kWriterWait{2000};
    static void KeepPendingSaves();
};

}  // namespace dusk
