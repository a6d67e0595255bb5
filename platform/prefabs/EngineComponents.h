#pragma once
// The fields prefab files may set on the engine's own components. The descriptions sit in the
// engine's namespace, as descriptions must, but belong to the prefab loader: the engine knows
// nothing of files.
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteResolver.h"
#include "engine/fx/LineRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "platform/prefabs/ComponentDescription.h"

namespace dusk::engine {

DUSK_COMPONENT(Collider, (), (offset, isTrigger))
DUSK_COMPONENT(CircleCollider, (Collider), (radius))
DUSK_COMPONENT(BoxCollider, (Collider), (size))
DUSK_COMPONENT(Rigidbody, (), (mass, drag, simulated, velocity))
DUSK_COMPONENT(Animator, (), (controller, speed))
DUSK_COMPONENT(SpriteLibrary, (), (library))
DUSK_COMPONENT(SpriteResolver, (), (category, label))
DUSK_COMPONENT(Renderer, (), (material, sortingLayer, sortingOrder))
DUSK_COMPONENT(SpriteRenderer, (Renderer), (sprite, color, flipX, flipY))
DUSK_COMPONENT(ParticleSystem, (Renderer),
               (playOnEnable, looping, duration, emissionRate, startLifetime, startSpeed, startSize,
                startColor, shapeRadius, maxParticles))
DUSK_COMPONENT(LineRenderer, (Renderer),
               (positions, startWidth, endWidth, startColor, endColor, useWorldSpace, loop))
DUSK_COMPONENT(TrailRenderer, (Renderer),
               (time, minVertexDistance, startWidth, endWidth, startColor, endColor, emitting))

}  // namespace dusk::engine
