#pragma once
// A view of an earlier version, kept so older layouts still bind; it does nothing.
#include "engine/Behaviour.h"

namespace dusk {

class WelcomeBackView : public engine::Behaviour {};

}  // namespace dusk
