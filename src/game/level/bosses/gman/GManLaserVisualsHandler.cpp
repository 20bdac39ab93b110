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

void GManLaserVisualsHandler::EachFrame() {
    Show(*_laser1, *_spark1);
    Show(*_laser2, *_spark2);
    _hit->SetPosition(_laser1->points.at(1) + _hitOffset);
    _hit->SetActive(_laserEnabled);
}

void GManLaserVisualsHandler::Show(LineRenderer& beam, Object& spark) const {
    beam.SetEnabled(_laserEnabled);
    spark.SetRotation(LookRotation(beam.points.at(1) - beam.points.at(0), spark.Up()));
    spark.SetActive(_laserEnabled);
}

}  // namespace flushpoint
