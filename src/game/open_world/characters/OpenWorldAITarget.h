#pragma once

#include <array>

#include "engine/content/Type.h"
#include "game/common/HealthHandler.h"

namespace flushpoint {

/// The two sides that fight each other in the open world.
enum class OpenWorldAITargetType { Agent, Toilet };
constexpr auto Names(OpenWorldAITargetType) { return std::array{"Agent", "Toilet"}; }

/// Marks an object that the characters of the other side may hunt.
class OpenWorldAITarget : public Component {
public:
    static void Describe(Type<OpenWorldAITarget>& type);

    /// A marker without health is never hunted, since nothing could hurt it.
    bool CanBeHunted() const { return _health && !_health->IsDead(); }
    Ref<HealthHandler> GetHealth() const { return _health; }

    OpenWorldAITargetType TargetType = OpenWorldAITargetType::Agent;

private:
    Ref<HealthHandler> _health;
};

}  // namespace flushpoint
