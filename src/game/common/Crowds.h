#pragma once

namespace flushpoint {

/// The most enemies, or shots, that one spawn, wave, summons or salvo may bring at once. A level is built for a
/// handful at a time; a group beyond this would fill it with more than it can draw or the hero can ever clear.
inline constexpr int kMostInAGroup = 100;
/// The most that all the groups of one level, wave after wave, may bring together.
inline constexpr int kMostInAScene = 400;

}  // namespace flushpoint
