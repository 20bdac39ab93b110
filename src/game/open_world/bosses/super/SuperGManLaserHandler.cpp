/*
 * Draws a beam as a line of two points, from its own position to a target, and turns its own
 * object to face that target.
 */
#include "game/open_world/bosses/super/SuperGManLaserHandler.h"

#include "engine/effects/LineRenderer.h"

namespace flushpoint {

REGISTER_COMPONENT(SuperGManLaserHandler);

void SuperGManLaserHandler::Describe(Type<SuperGManLaserHandler>& type) {
    type.Field("_laser", &SuperGManLaserHandler::_laser);
}

void SuperGManLaserHandler::SetActive(bool active) { _laser->Self().SetActive(active); }

Quat SuperGManLaserHandler::GetRotation(Vec3 target) const {
    // A target on the emitter itself gives no direction, hence no turn.
    return LookRotation(Normalized(target - Position()), Self().Up());
}

void SuperGManLaserHandler::SetPosition(Vec3 target) {
    Self().SetRotation(GetRotation(target));
    // Both points set below are world positions, so the line must not read them as local.
    _laser->local = false;
    _laser->SetPoint(0, Position());
    _laser->SetPoint(1, target);
}

}  // namespace flushpoint
