#pragma once

#include "playtest/HeadlessGame.h"

namespace flushpoint {

/// Leaves whatever the game shows for the main menu, as a player who has had enough would: by the way out that is on
/// the screen (a close, back or menu button, or the Escape key), or else by playing the scene to its end.
/// Gives true once the menu's home screen can be used, false if the time ran out first.
bool FindWayOut(HeadlessGame& game, float seconds);

/// What the player sees: the scene, the speed of time and the controls that a finger can reach.
std::string DescribeScreen(World& world);

}  // namespace flushpoint
