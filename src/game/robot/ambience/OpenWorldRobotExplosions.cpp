#include <array>
#include <limits>
#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

/// Sets off explosions far from the robot, so that the battle seems to fill the city.
class OpenWorldRobotExplosions : public Component {
public:
    static void Describe(Type<OpenWorldRobotExplosions>& type) {
        type.Field("_robot", &OpenWorldRobotExplosions::_robot);
        type.Field("_explosions", &OpenWorldRobotExplosions::_explosions);
        type.Field("_positions", &OpenWorldRobotExplosions::_positions);
        type.Field("_timeToSpawn", &OpenWorldRobotExplosions::_timeToSpawn);
    }

private:
    static constexpr float kClosestSpot = 150;
    static constexpr int kSmallestScale = 5;
    static constexpr int kLargestScale = 9;

    void WhenStarted() override { Bombard(); }

    Routine Bombard() {
        while (true) {
            co_await Delay(_timeToSpawn);
            const std::array<Vec3, 2> spots = FindSpots();
            Explode(spots[0]);
            if (GetRandom().Range(0, 2) == 1) Explode(spots[1]);
        }
    }

    void Explode(Vec3 spot) {
        const Ref<Object> explosion = Instantiate(GetRandom().Pick(_explosions), spot);
        explosion->SetLocalScale(Vec3(static_cast<float>(GetRandom().Range(kSmallestScale, kLargestScale + 1))));
        DestroyAfter(explosion, _timeToSpawn);
    }

    /// The nearest spot that is far enough off, and the one that it displaced. The origin stands in for either.
    std::array<Vec3, 2> FindSpots() const {
        std::array<Vec3, 2> spots{kZero, kZero};
        float shortest = std::numeric_limits<float>::infinity();
        for (const Ref<Object>& spot : _positions) {
            const float distance = Distance(spot->Position(), _robot->Position());
            if (distance >= shortest || distance < kClosestSpot) continue;
            spots = {spot->Position(), spots[0]};
            shortest = distance;
        }
        return spots;
    }

    Ref<Object> _robot;
    std::vector<Prefab<>> _explosions;
    std::vector<Ref<Object>> _positions;
    /// Also how long each explosion lasts.
    float _timeToSpawn = 7.77f;
};

REGISTER_COMPONENT(OpenWorldRobotExplosions);

}  // namespace flushpoint
