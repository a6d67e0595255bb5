#pragma once
// Drawing the world's renderers (sprites, lines, particles, trails) into the frame's draw list
// through a camera.
#include "engine/render/Rect.h"

namespace dusk::engine {

class Camera;
class DrawList;
class Renderer;
class Transform;

// World points to screen points through the camera (position, rotation and size).
Affine2 WorldToScreenMatrix(const Camera& camera);
// An object's local space to world space (the 2D part of its transform chain).
Affine2 ObjectToWorldMatrix(const Transform& transform);
// Adds one renderer; kinds the back end does not know draw nothing.
void DrawRenderer(DrawList& list, const Renderer& renderer, const Affine2& view);

}  // namespace dusk::engine
