/*
 * Draws the beam between this object and a point set from outside, which stays put until it is set
 * again.
 */
#include "game/level/bosses/scientist/LaserHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(LaserHandler);

void LaserHandler::Describe(Type<LaserHandler>& type) { type.Field("_hit", &LaserHandler::_hit); }

void LaserHandler::WhenCreated() {
    _laserLine = Self().Get<LineRenderer>();
    for (Object* child : Self().Children()) _childs.emplace_back(child);
}

void LaserHandler::EachFrame() {
    _laserLine->SetPoint(0, Position());
    // The line must have been set up with at least two points.
    _hit->SetPosition(_laserLine->points.at(1));
}

void LaserHandler::TurnLaser(bool on) {
    for (const Ref<Object>& child : _childs) child->SetActive(on);
    _laserLine->SetEnabled(on);
}

}  // namespace flushpoint
