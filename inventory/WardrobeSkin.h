#pragma once
// Stand-in for a wardrobe skin until the wardrobe is built: one configuration asset per skin.
#include "engine/Resources.h"

namespace dusk {

class WardrobeSkin : public engine::ConfigAsset {};

}  // namespace dusk
