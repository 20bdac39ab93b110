/*
 * Shows the laser boss's beams while a flag is on. The fight code sets the flag and the beams'
 * points, and EachFrame reads both, so the points have to be filled before it runs with the flag
 * on.
 */
#include "game/level/bosses/gman/GManLaserVisualsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(GManLaserVisualsHandler);

void GManLaserVisualsHandler::Describe(Type<GManLaserVisualsHandler>& type) {
    type.Field("_spark1", &GManLaserVisualsHandler::_spark1);
    type.Field("_spark2", &GManLaserVisualsHandler::_spark2);
    type.Field("_laser1", &GManLaserVisualsHandler::_laser1);
    type.Field("_laser2", &GManLaserVisualsHandler::_laser2);
    type.Field("_hit", &GManLaserVisualsHandler::_hit);
    type.Field("_hitOffset", &GManLaserVisualsHandler::_hitOffset);
    type.Method("SetLaserActive", &GManLaserVisualsHandler::SetLaserActive);
}

void GManLaserVisualsHandler::SetLaserActive(bool active) {
    _laserEnabled = active;
    // Switching on sets no more than the flag; EachFrame does the showing, once the beams have
    // their points.
    if (active) return;
    // Switched off at once and then left alone: the sparks go with the model at the end of the boss's death.
    for (LineRenderer* beam : {&*_laser1, &*_laser2}) beam->SetEnabled(false);
    for (Object* spark : {&*_spark1, &*_spark2}) spark->SetActive(false);
    _hit->SetActive(false);
}

void GManLaserVisualsHandler::EachFrame() {
    if (!_laserEnabled) return;
    Show(*_laser1, *_spark1);
    Show(*_laser2, *_spark2);
    // The first beam's end serves for both, as they share it. The spot is moved before it is
    // switched on, so it does not flash up at its old place.
    _hit->SetPosition(_laser1->points.at(1) + _hitOffset);
    _hit->SetActive(true);
}

void GManLaserVisualsHandler::Show(LineRenderer& beam, Object& spark) {
    beam.SetEnabled(true);
    // The spark's own up direction is passed as the reference, so it turns from how it already
    // stands.
    spark.SetRotation(LookRotation(beam.points.at(1) - beam.points.at(0), spark.Up()));
    spark.SetActive(true);
}

}  // namespace flushpoint
