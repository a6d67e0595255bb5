#pragma once
// Stand-in for the back-end manager until the online services are built: the one thing the save
// store needs of it is the cloud-save service.
#include "core/save/ScriptableSingletonManager.h"
#include "online/PlayFabCloudSave.h"

namespace dusk {

class PlayFabManager : public ScriptableSingletonManager<PlayFabManager> {
  public:
    // The cloud-save service, or null when the back-end manager does not exist.
    static PlayFabCloudSave* CloudSaveService() {
        PlayFabManager* m = Instance();
        return m ? &m->cloudSave_ : nullptr;
    }

  private:
    PlayFabCloudSave cloudSave_;
};

}  // namespace dusk
