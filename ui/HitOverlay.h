#pragma once
// Draws the hit material's look from plain screen images, as the UI draws no custom shaders:
// red fog bands closing in from the edges ("_FogSize" is the clear share of the screen,
// "_FogTransparency" 1 shows none) and spikes pointing in from the edges ("_SpikeLength" in
// canvas units, "_SpikeOpacity", "_spikePosition" 0-256 sliding them along the edges).
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine {
class Material;
}
namespace dusk::engine::ui {
class Image;
}

namespace dusk {

class HitOverlay : public engine::Behaviour {
  public:
    static constexpr int kFogLayers = 3;
    static constexpr int kSpikesPerEdge = 6;

    engine::Ref<engine::Material> material;
    engine::Color fogColor{0.55f, 0, 0.04f, 1};
    engine::Color spikeColor{0.85f, 0.05f, 0.08f, 1};

    // The bands and spikes under this object, which must fill the screen.
    void Build();
    void OnLateTick() override;

  private:
    struct Band {
        engine::Ref<engine::ui::Image> image;
        int edge;  // 0 top, 1 bottom, 2 left, 3 right
        int layer;
    };
    struct Spike {
        engine::Ref<engine::ui::Image> image;
        int edge;
        int index;
    };
    std::vector<Band> bands_;
    std::vector<Spike> spikes_;
    float last_[6] = {-1, -1, -1, -1, -1, -1};  // the inputs last laid out
};

}  // namespace dusk
