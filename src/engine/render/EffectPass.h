#pragma once

#include "engine/render/SpriteBatch.h"
#include "engine/render/View.h"

namespace flushpoint {

/// Adds the scene's particles, lines and halos to the batch.
void PaintEffects(World& world, const View& view, SpriteBatch& batch);
/// Adds the wire shapes of every component.
void PaintGizmos(World& world, const View& view, SpriteBatch& batch);

}  // namespace flushpoint
