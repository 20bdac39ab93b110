#pragma once

#include <array>

#include "engine/content/Type.h"

namespace flushpoint {

/// How a particle, a line or a halo is drawn.
enum class Look {
    /// A soft spot of light.
    Glow,
    /// A solid round blob, for smoke and water.
    Puff,
    /// A streak of light along its path.
    Spark,
    /// A thin circle of light.
    Ring,
    /// A tumbling square, for debris and confetti.
    Chip,
};
constexpr auto Names(Look) { return std::array{"glow", "puff", "spark", "ring", "chip"}; }

/// Throws out particles from its object. Pairs of numbers are ranges to draw from.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float age;
        float lifetime;
        float angle;
    };
    /// A particle as it is to be drawn, in the world.
    struct Sprite {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        Color color;
    };

    static void Describe(Type<ParticleSystem>& type);

    /// Both also reach the systems below this one. Particles in the air live on after a stop.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = std::max(radius, 0.0f); }

    Look GetLook() const { return _look; }
    const std::vector<Particle>& Particles() const { return _particles; }
    Sprite SpriteOf(const Particle& particle) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachAnimationStep() override;
    void Begin();
    void Emit(int count);

    Look _look = Look::Glow;
    /// How many come at once when it begins, and how many a second after that.
    int _burst = 0;
    float _rate = 0;
    /// How long it keeps emitting; 0 means until it is stopped.
    float _duration = 0;
    bool _playOnEnable = true;
    Vec2 _lifetime{0.5f};
    Vec2 _speed{1};
    Vec2 _size{0.3f};
    /// The size at the end of a life, as a multiple of that at its start.
    float _grow = 1;
    /// Run through over a life, which ends by fading out.
    std::vector<Color> _colors;
    Vec3 _direction = kUp;
    /// The largest angle from the direction; 180 is every way.
    float _spread = 180;
    /// The box in which particles appear.
    Vec3 _area{0};
    /// Moves each of them this far out, onto a circle round the object's z axis.
    float _radius = 0;
    float _gravity = 0;
    float _drag = 0;
    /// Particles move along with the object instead of being left behind.
    bool _attached = false;

    bool _playing = false;
    float _elapsed = 0;
    float _owed = 0;
    std::vector<Particle> _particles;
};

}  // namespace flushpoint
