#pragma once
// Simple particles drawn as tinted dots: emitted at `emissionRate` per second of game time
// from the object's position (anywhere within shapeRadius), flying in a random direction at
// startSpeed for startLifetime seconds. A looping system emits until stopped; otherwise for
// `duration` seconds, and it stops playing once its last particle is gone.
#include <vector>

#include "engine/Random.h"
#include "engine/fx/Renderer.h"

namespace dusk::engine {

struct Particle {
    Vec2 position;  // world space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color = Color::White();
};

class ParticleSystem : public Renderer {
  public:
    ParticleSystem();

    bool playOnEnable = true;
    bool looping = true;
    float duration = 5;
    float emissionRate = 10;  // particles per second
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.1f;
    Color startColor = Color::White();
    float shapeRadius = 0;
    int maxParticles = 1000;

    // From the start of a cycle; resumes emitting after a Stop.
    void Play();
    // Stops emitting; the particles live out their time unless `clear`.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Adds `count` particles now (up to maxParticles), playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }

    void OnEnable() override;

  protected:
    void Advance(float dt) override;
    bool advances() const override { return true; }

  private:
    bool started_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0;
    double carry_ = 0;  // fraction of a particle owed by the emission rate
    RandomState rng_;
    std::vector<Particle> particles_;
};

}  // namespace dusk::engine
