#include "game/common/HealthHandler.h"

namespace flushpoint {

/// Rocks a part of the car's body from side to side a few times whenever the car is hit.
class CarBaseSwayAnimation : public Component {
public:
    static void Describe(Type<CarBaseSwayAnimation>& type) {
        type.Field("_healthHandler", &CarBaseSwayAnimation::_healthHandler);
        type.Field("_swayAngle", &CarBaseSwayAnimation::_swayAngle);
        type.Field("_swaySpeed", &CarBaseSwayAnimation::_swaySpeed);
        type.Field("_swayCount", &CarBaseSwayAnimation::_swayCount);
        type.Method("Play", &CarBaseSwayAnimation::Play);
    }

    /// Runs already under way go on; several runs in a row push the same rotation together.
    void Play() { PlaySwayAnimation(_cancellationTokenSource->Token()); }

private:
    void WhenCreated() override { _cancellationTokenSource = std::make_unique<CancellationSource>(); }
    void WhenStarted() override { Listen(_healthHandler->OnDamage, &CarBaseSwayAnimation::DamageHandler); }
    void WhenDisabled() override { CancelAnimation(); }

    void DamageHandler(int) { Play(); }

    void CancelAnimation() {
        Self().SetLocalRotation(kNoRotation);
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource = std::make_unique<CancellationSource>();
    }

    /// Turns toward the goal a frame at a time; false once the run is called off.
    Routine TurnTo(Quat goal, CancellationToken token, const char* note) {
        while (!IsSameRotation(Self().LocalRotation(), goal)) {
            co_await NextFrame();
            if (token.IsCancelled()) co_return;
            Self().SetLocalRotation(RotateToward(Self().LocalRotation(), goal, _swaySpeed * DeltaTime()));
            if (note) Log::Debug(note);
        }
    }

    Routine PlaySwayAnimation(CancellationToken token) {
        const Quat rest = kNoRotation;
        co_await TurnTo(rest, token, "RotateToStartRotation");
        for (int i = 0; i < _swayCount && !token.IsCancelled(); ++i) {
            Log::Debug("Sway");
            co_await TurnTo(rest * AngleAxis(_swayAngle, kForward), token, nullptr);
            if (token.IsCancelled()) co_return;
            co_await TurnTo(rest * AngleAxis(-_swayAngle, kForward), token, nullptr);
        }
        if (!token.IsCancelled()) co_await TurnTo(rest, token, "RotateToStartRotation");
    }

    Ref<HealthHandler> _healthHandler;
    float _swayAngle = 0;
    float _swaySpeed = 0;
    int _swayCount = 0;
    std::unique_ptr<CancellationSource> _cancellationTokenSource;
};

REGISTER_COMPONENT(CarBaseSwayAnimation);

}  // namespace flushpoint
