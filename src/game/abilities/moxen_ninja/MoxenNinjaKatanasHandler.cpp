/*
 * Keeps one flag, _active, and each frame brings the particles, an animator bool and both blades
 * into line with it. SwitchKatanas flips the flag, whether called by name or asked for through
 * SwitchButton, and HideKatanas flips it only when the blades are out. SwitchAnimation pulses a
 * second animator bool and leaves the flag alone.
 */
#include <string>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/common/Effects.h"

namespace flushpoint {

/// Moves the ninja's two blades between their scabbards and his hands.
class MoxenNinjaKatanasHandler : public Component {
public:
    static void Describe(Type<MoxenNinjaKatanasHandler>& type) {
        type.Field("_katana1", &MoxenNinjaKatanasHandler::_katana1);
        type.Field("_katana2", &MoxenNinjaKatanasHandler::_katana2);
        type.Field("_saya1", &MoxenNinjaKatanasHandler::_saya1);
        type.Field("_saya2", &MoxenNinjaKatanasHandler::_saya2);
        type.Field("_hand1", &MoxenNinjaKatanasHandler::_hand1);
        type.Field("_hand2", &MoxenNinjaKatanasHandler::_hand2);
        type.Field("_katanaMoveSpeed", &MoxenNinjaKatanasHandler::_katanaMoveSpeed);
        type.Field("_katana1HandPosition", &MoxenNinjaKatanasHandler::_katana1HandPosition);
        type.Field("_katana2HandPosition", &MoxenNinjaKatanasHandler::_katana2HandPosition);
        type.Field("_katana1HandRotation", &MoxenNinjaKatanasHandler::_katana1HandRotation);
        type.Field("_katana2HandRotation", &MoxenNinjaKatanasHandler::_katana2HandRotation);
        type.Field("_animator", &MoxenNinjaKatanasHandler::_animator);
        type.Parameter("_katanaBool", &MoxenNinjaKatanasHandler::_katanaBool, &MoxenNinjaKatanasHandler::_animator);
        type.Parameter("_katanaSwitchBool", &MoxenNinjaKatanasHandler::_katanaSwitchBool,
                       &MoxenNinjaKatanasHandler::_animator);
        type.Field("_katanaSwitchDelay", &MoxenNinjaKatanasHandler::_katanaSwitchDelay);
        type.Field("SwitchButton", &MoxenNinjaKatanasHandler::SwitchButton);
        type.Field("_particles", &MoxenNinjaKatanasHandler::_particles);
        type.Field("_block", &MoxenNinjaKatanasHandler::_block);
        type.Method("SwitchKatanas", &MoxenNinjaKatanasHandler::SwitchKatanas);
        type.Method("HideKatanas", &MoxenNinjaKatanasHandler::HideKatanas);
        type.Method("SwitchAnimation", &MoxenNinjaKatanasHandler::SwitchAnimation);
    }

    /// Asks for one switch in the next frame.
    bool SwitchButton = false;

private:
    void WhenStarted() override {
        // These poses are relative to the parent and are later applied under the scabbards, so
        // each blade must start as a child of its own scabbard, in its resting place.
        _katana1Start = _katana1->Local();
        _katana2Start = _katana2->Local();
    }

    void EachFrame() override {
        // Reads and clears the request in one step. If it stayed set, the blades would switch
        // again in every frame.
        if (std::exchange(SwitchButton, false)) SwitchKatanas();
        // Set in every frame and not only on a switch, so the first frame already puts the
        // particles and the animator in the sheathed state.
        SetPlaying(_particles, _active);
        _animator->SetBool(_katanaBool, _active);
        if (_active) {
            Seat(*_katana1, *_hand1, _katana1HandPosition, Euler(_katana1HandRotation));
            Seat(*_katana2, *_hand2, _katana2HandPosition, Euler(_katana2HandRotation));
        } else {
            Seat(*_katana1, *_saya1, _katana1Start.position, _katana1Start.rotation);
            Seat(*_katana2, *_saya2, _katana2Start.position, _katana2Start.rotation);
        }
    }

    /// The blade glides to its place, but turns at once.
    void Seat(Object& blade, Object& holder, Vec3 position, Quat rotation) {
        // The parent is compared by address, so the blade is handed over only in the frame after a
        // switch and not in every one.
        if (&*blade.Parent() != &holder) blade.SetParent(holder);
        // Both positions are relative to the holder, so the blade keeps up with a moving hand
        // while it glides. At speed 2, a frame of 0.05 seconds brings it at most 0.1 nearer, and
        // it stops at its place without overshooting.
        blade.SetLocalPosition(MoveToward(blade.LocalPosition(), position, _katanaMoveSpeed * DeltaTime()));
        blade.SetLocalRotation(rotation);
    }

    void SwitchKatanas() {
        _active = !_active;
        // The cover is changed here and not in EachFrame, so code that set _active directly would
        // leave it out of step.
        _block->SetEnabled(_active);
    }

    void HideKatanas() {
        // Without the test, hiding blades that are already sheathed would draw them.
        if (_active) SwitchKatanas();
    }

    Routine SwitchAnimation() {
        _animator->SetBool(_katanaSwitchBool, true);
        // The bool stays up for this long, which gives the animator time to notice it, and is then
        // lowered so that the next call can raise it anew.
        co_await Delay(_katanaSwitchDelay);
        _animator->SetBool(_katanaSwitchBool, false);
    }

    Ref<Object> _katana1;
    Ref<Object> _katana2;
    Ref<Object> _saya1;
    Ref<Object> _saya2;
    Ref<Object> _hand1;
    Ref<Object> _hand2;
    float _katanaMoveSpeed = 0;
    Vec3 _katana1HandPosition{0};
    Vec3 _katana2HandPosition{0};
    Vec3 _katana1HandRotation{0};
    Vec3 _katana2HandRotation{0};
    Ref<Animator> _animator;
    std::string _katanaBool;
    std::string _katanaSwitchBool;
    float _katanaSwitchDelay = 0;
    std::vector<Ref<ParticleSystem>> _particles;
    /// Covers the button while the blades are out.
    Ref<Image> _block;
    Transform _katana1Start;
    Transform _katana2Start;
    /// Whether the blades are drawn.
    bool _active = false;
};

REGISTER_COMPONENT(MoxenNinjaKatanasHandler);

}  // namespace flushpoint
