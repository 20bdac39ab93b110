#pragma once

#include "game/level/enemies/spawners/SpawnPoint.h"

namespace flushpoint {

/// Goes through its points in order, releasing each group when the one before it is dead.
template <class Point>
class Spawner : public Component {
public:
    template <class T>
    static void Describe(Type<T>& type) {
        type.Field("_spawnPoints", &Spawner::_spawnPoints);
    }

private:
    void WhenStarted() override { SpawnNext(); }

    void SpawnNext() {
        if (_currentIndex >= _spawnPoints.size()) return;
        Point& point = *_spawnPoints[_currentIndex++];
        // Listen first: an empty group is cleared at once.
        ListenOnce(point.OnPointCleared, &Spawner::SpawnNext);
        point.SpawnEnemies();
    }

    std::vector<Ref<Point>> _spawnPoints;
    std::size_t _currentIndex = 0;
};

}  // namespace flushpoint
