#pragma once

#include <optional>
#include <vector>

#include "engine/content/Type.h"

namespace flushpoint {

class HealthHandler;

/// Keeps a pack of monsters on the robot's heels wherever it goes, and counts the kills.
class OpenWorldRobotEnemyController : public Component {
public:
    static void Describe(Type<OpenWorldRobotEnemyController>& type);

    /// Gives the kills so far.
    Event<int> KilledGrobbel;

private:
    void WhenStarted() override;
    Routine CheckPopulation();
    void ReplaceStragglers();
    void SpawnEnemies(int count);
    /// None if the robot stands where no monster could come near, such as out over the sea.
    std::optional<Vec3> ChooseSpawnPoint() const;
    void DeathHandler(Ref<HealthHandler> dying);

    std::vector<Prefab<HealthHandler>> enemyPrefab;
    std::vector<Ref<HealthHandler>> enemies;
    Ref<Object> player;
    /// An enemy farther off than this is replaced by one nearby.
    float maxSpawnDistance = 80;
    /// How far behind the robot new enemies appear.
    float respawnDistance = 50;
    float checkInterval = 5;
    int enemiesCount = 0;

    /// The replacements owed at the next check, those that found no place to stand among them.
    int destroyedGrobbel = 0;
    int killed = 0;
};

}  // namespace flushpoint
