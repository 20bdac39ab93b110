#pragma once

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"
#include "game/robot/player/RobotBehaviour.h"
#include "game/robot/player/RobotMovementHandler.h"
#include "playtest/HeadlessGame.h"

namespace flushpoint {

/// The shipped robot scene, with short ways to its pieces.
class RobotCity : public testing::Test, public HeadlessGame {
public:
    using HeadlessGame::Run;

protected:
    RobotCity() : HeadlessGame({.scene = "Robot"}) {}

    Object& At(std::string_view path) { return *GetWorld().Top().Find(path); }
    const std::string& TextAt(std::string_view path) { return At(path).Get<Label>()->Text(); }
    Object& Robot() { return Find<RobotBehaviour>()->Self(); }
    HealthHandler& Health() { return *Robot().Get<HealthHandler>(); }
    RobotMovementHandler& Movement() { return *Robot().Get<RobotMovementHandler>(); }

    /// Takes away the patrol and the roaming pack, for good.
    void ClearStreets() {
        At("Roamers").Destroy();
        for (const OpenWorldRobotAI* enemy : GetWorld().FindAll<OpenWorldRobotAI>()) enemy->Self().Destroy();
        Step();
    }

    /// The living monsters that are children of the object. The roaming ones stand at the top of the scene.
    std::vector<Ref<OpenWorldRobotAI>> LivingIn(const Object& parent) {
        std::vector<Ref<OpenWorldRobotAI>> living;
        for (const Object* child : parent.Children()) {
            const Ref<OpenWorldRobotAI> enemy = child->Get<OpenWorldRobotAI>();
            if (!IsDeadOrGone(enemy)) living.push_back(enemy);
        }
        return living;
    }

    void Press(const std::string& key) {
        GetHands().PressKey(key);
        Step();
        Step();
    }
};

}  // namespace flushpoint
