#pragma once
// The remote-backed asset of one quest list's configuration.
#include "core/config/CheckedRemoteReferenceData.h"
#include "liveops/QuestsConfig.h"

namespace dusk::quest {

class QuestConfigsReference : public CheckedRemoteReferenceData<QuestsConfig> {};

}  // namespace dusk::quest
