#include "online/PlayFabCloudScripts.h"

#include "engine/Log.h"

namespace dusk {

void PlayFabCloudScripts::DeleteAccount() {
    engine::Log::Warning("PlayFabCloudScripts: deleting the account is not offered yet");
}

}  // namespace dusk
