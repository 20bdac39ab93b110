/*
 * Runs a routine that spawns a wave, hurts everyone the base's Scan finds at that moment, and
 * waits for the wave to be gone before the next. The damage falls when a wave appears, not as it
 * spreads.
 */
#include "game/abilities/speaker_titan/TitanStrike.h"
#include "game/common/Crowds.h"

namespace flushpoint {

/// Sends out waves of sound, each when the one before has faded.
class Speaker2ShockwaveStrike : public TitanStrike {
public:
    static void Describe(Type<Speaker2ShockwaveStrike>& type) {
        type.Inherit<TitanStrike>();
        type.Field("_shockwave", &Speaker2ShockwaveStrike::_shockwave);
        type.Field("_spawnPosition", &Speaker2ShockwaveStrike::_spawnPosition);
        type.Field("_shockwaveCount", &Speaker2ShockwaveStrike::_shockwaveCount).Between(0, kMostInAGroup);
        type.Method("Shockwave", &Speaker2ShockwaveStrike::Shockwave);
    }

private:
    void WhenStarted() override {
        // Must run, as it upgrades the damage that each wave deals.
        TitanStrike::WhenStarted();
        if (const Ref<Camera> camera = Camera::Main(GetWorld())) _camera = camera->Self();
    }

    Routine Shockwave() {
        Ref<Object> wave;
        for (int sent = 0; sent < _shockwaveCount; ++sent) {
            // The reference is empty at first, so the first wave goes out at once. With a count of
            // 3, the second and third each wait here, frame by frame, until the wave before is
            // destroyed.
            while (wave) {
                Face(*wave, *_camera);
                co_await NextFrame();
            }
            wave = Instantiate(_shockwave, _spawnPosition->Position());
            Face(*wave, *_camera);
            // Scans anew for each wave, so an enemy who walks in between two waves is hit by the
            // second.
            for (const Ref<EnemyCombatHandler>& enemy : Scan()) enemy->GetHealthHandler().ApplyDamage(_damage, *this);
        }
    }

    /// It must remove itself, or no further wave comes.
    Prefab<> _shockwave;
    Ref<Object> _spawnPosition;
    int _shockwaveCount = 0;
    Ref<Object> _camera;
};

REGISTER_COMPONENT(Speaker2ShockwaveStrike);

}  // namespace flushpoint
