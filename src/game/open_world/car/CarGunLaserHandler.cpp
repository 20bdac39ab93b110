/*
 * Turns the hit state of CarGunShootHandler into visuals, polling it each frame. The line starts
 * at the muzzle and its end travels toward the hit point, or back to the muzzle when no live enemy
 * is hit.
 */
#include "game/open_world/car/CarGunLaserHandler.h"

#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "game/open_world/car/CarGunShootHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(CarGunLaserHandler);

void CarGunLaserHandler::Describe(Type<CarGunLaserHandler>& type) {
    type.Field("_particles", &CarGunLaserHandler::_particles);
    type.Field("_shootHandler", &CarGunLaserHandler::_shootHandler);
    type.Field("_laser", &CarGunLaserHandler::_laser);
    type.Field("_laserMovingSpeed", &CarGunLaserHandler::_laserMovingSpeed);
    type.Field("_laserLead", &CarGunLaserHandler::_laserLead);
    type.Field("_hit", &CarGunLaserHandler::_hit);
}

void CarGunLaserHandler::WhenStarted() {
    _laser->SetPoint(0, _laserLead->Position());
    _laser->SetPoint(1, _laserLead->Position());
    _active = false;
    TurnParticles(false);
}

void CarGunLaserHandler::EachFrame() {
    _active = _shootHandler->IsEnemyHitted();
    const Vec3 muzzle = _laserLead->Position();
    _laser->SetPoint(0, muzzle);
    _hit->SetPosition(_shootHandler->GetHitPosition());
    TurnParticles(_active);
    const Vec3 target = _active ? _shootHandler->GetHitPosition() : muzzle;
    // The step starts from the end point of the last frame, so the beam grows and shrinks rather
    // than jumps: at speed 30 a 0.02 s frame moves it at most 0.6 units.
    _laser->SetPoint(1, MoveToward(_laser->points[1], target, _laserMovingSpeed * DeltaTime()));
}

void CarGunLaserHandler::TurnParticles(bool on) {
    for (const Ref<ParticleSystem>& particles : _particles) {
        if (!on) {
            particles->Stop();
        } else if (!particles->IsPlaying()) {
            // This runs every frame of a hit, so a system already playing is left alone.
            particles->Play();
        }
    }
    _hit->SetActive(on);
}

}  // namespace flushpoint
