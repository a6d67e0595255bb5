#include "core/save/SaveTheSave.h"

#include "core/save/DataManager.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "platform/Preferences.h"

namespace dusk {

void SaveTheSave::OnCreate() {
    Behaviour::OnCreate();
    engine::Scenes::KeepAcrossLoads(object());
}

void SaveTheSave::OnPause(bool paused) {
    Behaviour::OnPause(paused);
    // A paused application may be closed without a quit.
    if (paused) KeepPendingSaves();
}

void SaveTheSave::OnQuit() {
    Behaviour::OnQuit();
    KeepPendingSaves();
}

void SaveTheSave::KeepPendingSaves() {
    // Writes still running finish first; what is not on disk by then stays queued and is kept.
    DataManager::FlushSaves(kWriterWait);
    DataManager::SaveQueue();
    platform::Preferences::Flush();
}

}  // namespace dusk
