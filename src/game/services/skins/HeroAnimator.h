#pragma once

#include <array>

namespace flushpoint {

/// The parameters that the hero sets on its model's animator. Every skin's model must have them all, which
/// loading checks for each skin of the catalogue.
namespace HeroAnimator {

inline constexpr const char* kDeath = "Death";
inline constexpr const char* kClaw = "Claw";
inline constexpr const char* kXAxis = "XAxis";
inline constexpr const char* kYAxis = "YAxis";
inline constexpr const char* kMoving = "IsMoving";
inline constexpr const char* kMovingInArena = "IsMovingBossFight";
inline constexpr const char* kAttack = "Attack";
inline constexpr const char* kAttackInArena = "AttackBoss";
inline constexpr const char* kBlock = "Block";
inline constexpr const char* kSpeed = "Speed";
inline constexpr const char* kKickIndex = "KickIndex";

inline constexpr std::array kParameters{kDeath,  kClaw,          kXAxis, kYAxis, kMoving,   kMovingInArena,
                                        kAttack, kAttackInArena, kBlock, kSpeed, kKickIndex};

}  // namespace HeroAnimator

}  // namespace flushpoint
