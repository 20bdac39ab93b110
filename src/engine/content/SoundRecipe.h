#pragma once

#include <string>

namespace flushpoint {

/// Reads a sound's recipe, `.sox`, `.say` or `.abc`, as the build will render it, and throws a `ContentError` with
/// the file and line for one that could not be rendered in a moment: a length that is negative, or not a plain number
/// of seconds, or longer than any sound of the game, an effect that the renderer was never meant to run, or a line it
/// does not know.
void CheckSoundRecipe(const std::string& path, const std::string& file);

}  // namespace flushpoint
