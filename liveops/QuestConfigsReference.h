#pragma once
// The remote-backed asset of one quest list's configuration.
#include "core/config/RemoteReferenceData.h"
#include "liveops/QuestsConfig.h"

namespace dusk::quest {

class QuestConfigsReference : public RemoteReferenceData<QuestsConfig> {};

}  // namespace dusk::quest
