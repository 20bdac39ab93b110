#include "game/robot/enemies/OpenWorldRobotEnemyController.h"

#include <utility>

#include "engine/navigation/Navigation.h"
#include "game/common/Crowds.h"
#include "game/robot/enemies/OpenWorldRobotAI.h"

namespace flushpoint {

namespace {

constexpr int kSpawnTries = 100;
constexpr float kSpawnScatter = 4;
constexpr float kClosestSpawn = 30;
/// The most that a spawn point may lie above or below the streets.
constexpr float kKerb = 1;

}  // namespace

REGISTER_COMPONENT(OpenWorldRobotEnemyController);

void OpenWorldRobotEnemyController::Describe(Type<OpenWorldRobotEnemyController>& type) {
    type.Field("enemyPrefab", &OpenWorldRobotEnemyController::enemyPrefab);
    type.Field("enemies", &OpenWorldRobotEnemyController::enemies).Optional();
    type.Field("player", &OpenWorldRobotEnemyController::player);
    type.Field("maxSpawnDistance", &OpenWorldRobotEnemyController::maxSpawnDistance);
    type.Field("respawnDistance", &OpenWorldRobotEnemyController::respawnDistance);
    type.Field("checkInterval", &OpenWorldRobotEnemyController::checkInterval).Above(0);
    type.Field("enemiesCount", &OpenWorldRobotEnemyController::enemiesCount)
        .Between(0, kMostInAGroup)
        .Starts(kMostInAScene);
}

void OpenWorldRobotEnemyController::WhenStarted() {
    SpawnEnemies(enemiesCount);
    CheckPopulation();
}

Routine OpenWorldRobotEnemyController::CheckPopulation() {
    while (true) {
        ReplaceStragglers();
        co_await Delay(checkInterval);
        SpawnEnemies(std::exchange(destroyedGrobbel, 0));
    }
}

void OpenWorldRobotEnemyController::ReplaceStragglers() {
    for (const Ref<HealthHandler>& enemy : std::vector(enemies)) {
        if (!enemy || Distance(enemy->Position(), player->Position()) <= maxSpawnDistance) continue;
        std::erase(enemies, enemy);
        enemy->Self().Destroy();
        SpawnEnemies(1);
    }
}

void OpenWorldRobotEnemyController::SpawnEnemies(int count) {
    std::erase_if(enemies, [](const Ref<HealthHandler>& enemy) { return !enemy; });
    for (; count > 0 && std::ssize(enemies) < 2 * enemiesCount; --count) {
        const std::optional<Vec3> randomSpawnPoint = ChooseSpawnPoint();
        if (!randomSpawnPoint) {
            destroyedGrobbel += count;
            return;
        }
        const Ref<HealthHandler> enemy = Instantiate(GetRandom().Pick(enemyPrefab), *randomSpawnPoint);
        enemies.push_back(enemy);
        enemy->OnDeath.AttachOnce(this, [this, enemy] { DeathHandler(enemy); });
    }
}

std::optional<Vec3> OpenWorldRobotEnemyController::ChooseSpawnPoint() const {
    for (int tries = 0; tries < kSpawnTries; ++tries) {
        // Behind the robot first. Where that is the sea, anywhere round it as far off.
        const Vec3 away =
            tries < kSpawnTries / 2 ? -player->Forward() : Euler(0, GetRandom().Range(0.0f, 360.0f), 0) * kForward;
        const Vec3 centre = Flat(player->Position()) + away * respawnDistance;
        // The cube root spreads the points evenly through the ball.
        const float radius = std::cbrt(GetRandom().Value()) * kSpawnScatter;
        const std::optional<Vec3> point =
            GetWorld().GetNavigation().SamplePosition(centre + GetRandom().OnSphere() * radius, kSpawnScatter);
        // The mesh also covers the roofs of low blocks, which no monster could climb down from.
        const bool inTheStreet = point && std::abs(point->y) <= kKerb;
        if (inTheStreet && Distance(*point, player->Position()) > kClosestSpawn) return *point;
    }
    return std::nullopt;
}

void OpenWorldRobotEnemyController::DeathHandler(Ref<HealthHandler> dying) {
    for (const Ref<HealthHandler>& enemy : std::vector(enemies)) {
        // Health alone would not tell: it also reads 0 for an enemy created in this very frame.
        if (!enemy || (enemy != dying && !enemy->IsDead())) continue;
        std::erase(enemies, enemy);
        DestroyAfter(enemy->Self(), OpenWorldRobotAI::kCorpseSeconds);
    }
    KilledGrobbel.Raise(++killed);
    ++destroyedGrobbel;
}

}  // namespace flushpoint
