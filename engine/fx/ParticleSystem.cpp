#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace dusk::engine {

// Each system draws from its own generator, so effects never shift the game's random numbers.
ParticleSystem::ParticleSystem() : rng_(0x9e3779b97f4a7c15ull ^ id()) {}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable && !started_) Play();
    started_ = true;
}

void ParticleSystem::Play() {
    if (!playing_ || !emitting_) {
        time_ = 0;
        carry_ = 0;
    }
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const Vec2 origin = transform().position().xy();
    auto unit = [&] { return static_cast<float>(rng_.NextU32() >> 8) / 16777216.0f; };
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        float angle = unit() * 2 * kPi;
        Vec2 dir{std::cos(angle), std::sin(angle)};
        float r = shapeRadius * std::sqrt(unit());
        Particle p;
        p.position = origin + dir * r;
        p.velocity = dir * startSpeed;
        p.lifetime = std::max(startLifetime, 0.0f);
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Advance(float dt) {
    if (!playing_) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_) {
        float step = dt;
        if (!looping && time_ + step > duration) {
            step = std::max(duration - time_, 0.0f);
            emitting_ = false;
        }
        time_ += step;
        if (looping && duration > 0) time_ = std::fmod(time_, duration);
        carry_ += static_cast<double>(std::max(emissionRate, 0.0f)) * step;
        // A hair of slack, so float frame times still add up to whole particles.
        int n = static_cast<int>(carry_ + 1e-4);
        carry_ -= n;
        Emit(n);
    }
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace dusk::engine
