/*
 * Emits particles, moves them and works out how each is to be drawn. Begin sets up a run, and each
 * animation step then ages and moves what is in the air, removes the dead and, while the system is
 * playing, emits what is owed. Particles are kept in world space, or in the object's space when
 * attached; SpriteOf turns either kind into a world-space sprite.
 */
#include "engine/effects/ParticleSystem.h"

namespace flushpoint {

REGISTER_COMPONENT(ParticleSystem);

namespace {

// The limit holds for each system by itself, not for an effect made of several.
constexpr int kMostParticles = 600;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Field("look", &ParticleSystem::_look);
    type.Field("burst", &ParticleSystem::_burst);
    type.Field("rate", &ParticleSystem::_rate);
    type.Field("duration", &ParticleSystem::_duration);
    type.Field("playOnEnable", &ParticleSystem::_playOnEnable);
    // SpriteOf divides by the lifetime, so it must not be zero.
    type.Field("lifetime", &ParticleSystem::_lifetime).Above(0);
    type.Field("speed", &ParticleSystem::_speed);
    type.Field("size", &ParticleSystem::_size);
    type.Field("grow", &ParticleSystem::_grow);
    type.Field("colors", &ParticleSystem::_colors);
    type.Field("direction", &ParticleSystem::_direction);
    type.Field("spread", &ParticleSystem::_spread);
    type.Field("area", &ParticleSystem::_area);
    type.Field("radius", &ParticleSystem::_radius);
    type.Field("gravity", &ParticleSystem::_gravity);
    type.Field("drag", &ParticleSystem::_drag);
    type.Field("attached", &ParticleSystem::_attached);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
}

// A system that is already playing starts over with a new burst, while its particles in the air
// stay.
void ParticleSystem::Play() {
    for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Self().GetAllInChildren<ParticleSystem>()) system->_playing = false;
}

void ParticleSystem::WhenEnabled() {
    if (_playOnEnable) Begin();
}

// Unlike Stop, this drops the particles too, so that none hang frozen or reappear when the system
// is enabled again.
void ParticleSystem::WhenDisabled() {
    _playing = false;
    _particles.clear();
}

// The burst waits for the next step, since whoever created the effect may still move it.
void ParticleSystem::Begin() {
    _playing = true;
    _elapsed = 0;
    _owed = static_cast<float>(_burst);
}

// Newborn particles are added last, so they are first drawn where they were emitted and begin to
// move one step later.
void ParticleSystem::EachAnimationStep() {
    const float seconds = DeltaTime();
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity.y -= _gravity * seconds;
        // Dividing, rather than subtracting a share, keeps a strong drag from reversing the
        // motion: a drag of 10 over 0.1 s halves the velocity.
        particle.velocity /= 1 + _drag * seconds;
        particle.position += particle.velocity * seconds;
    }
    // Must come before emitting, since the dead would otherwise take up room under the limit.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_playing) return;

    // Carries the fraction over between steps: at 10 a second and steps of 0.016 s, 0.16 is added
    // each time, so the seventh step reaches 1.12, emits one and keeps 0.12.
    _owed += _rate * seconds;
    const int count = Truncate(_owed);
    _owed -= static_cast<float>(count);
    // What does not fit under the limit is lost, not postponed, as it has already been taken off
    // the debt.
    Emit(std::min(count, kMostParticles - static_cast<int>(_particles.size())));
    _elapsed += seconds;
    // Without a rate there is only the burst, so the system is done after its first step.
    if (_rate <= 0 || (_duration > 0 && _elapsed >= _duration)) _playing = false;
}

void ParticleSystem::Emit(int count) {
    Random& random = GetWorld().GetCosmeticRandom();
    for (int made = 0; made < count; ++made) {
        // Drawing the cosine evenly, not the angle, spreads headings evenly over the cap instead
        // of crowding them round its middle. With a spread of 90, a draw of 0.5 tilts by 60
        // degrees.
        const float tilt = glm::degrees(std::acos(random.Range(std::cos(glm::radians(_spread)), 1.0f)));
        const Quat around = AngleAxis(random.Range(0.0f, 360.0f), kForward);
        // Read from the right: tip away from forward, spin about forward, then aim along the
        // direction.
        const Vec3 heading = LookRotation(_direction) * around * Euler(tilt, 0, 0) * kForward;
        // The same spin places the particle on the circle, but the aim does not turn that circle.
        // Only the object's x scale affects the size.
        Particle particle{.position = random.InCube() * _area * 0.5f + around * kRight * _radius,
                          .velocity = heading * random.Range(_speed.x, _speed.y),
                          .size = random.Range(_size.x, _size.y) * Self().Scale().x,
                          .age = 0,
                          .lifetime = random.Range(_lifetime.x, _lifetime.y),
                          .angle = random.Range(-kPi, kPi)};
        // Attached particles stay in the object's space, so gravity pulls them along its own y
        // axis.
        if (!_attached) {
            particle.position = Self().TransformPoint(particle.position);
            particle.velocity = Self().TransformVector(particle.velocity);
        }
        _particles.push_back(particle);
    }
}

ParticleSystem::Sprite ParticleSystem::SpriteOf(const Particle& particle) const {
    const float progress = Clamp01(particle.age / particle.lifetime);
    Color color;
    if (!_colors.empty()) {
        // With three colours and a progress of 0.75 the place is 1.5, halfway between the second
        // and the third. At 1 the index is the last one, so the next must be held there too.
        const float place = progress * static_cast<float>(_colors.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        const Color& next = _colors[std::min(index + 1, _colors.size() - 1)];
        const float between = place - static_cast<float>(index);
        color = {Lerp(_colors[index].rgb, next.rgb, between), Lerp(_colors[index].alpha, next.alpha, between)};
    }
    // Full until two thirds of the life, then down to nothing: at 0.9 about 0.3 is left.
    color.alpha *= Clamp01((1 - progress) * 3);
    // The angle grows with age in proportion to its random start, so particles spin at different
    // speeds and both ways.
    return {_attached ? Self().TransformPoint(particle.position) : particle.position,
            _attached ? Self().TransformVector(particle.velocity) : particle.velocity,
            particle.size * Lerp(1.0f, _grow, Eased(Ease::OutQuad, progress)), particle.angle * (1 + 3 * particle.age),
            color};
}

}  // namespace flushpoint
