#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace flushpoint {

/// A percentage that counts toward a slider's value.
class RobotProgressBarHandler : public Component {
public:
    static void Describe(Type<RobotProgressBarHandler>& type) {
        type.Field("_slider", &RobotProgressBarHandler::_slider);
        type.Field("_text", &RobotProgressBarHandler::_text);
        type.Field("_speed", &RobotProgressBarHandler::_speed);
    }

private:
    void WhenStarted() override { Show(Target()); }
    // The count moves on from where it really stands, not from the whole number shown: stepping from the truncated
    // number would throw every rise below a whole point a frame away, and the label would never climb.
    void EachFrame() override { Show(MoveToward(_exact, Target(), _speed)); }

    float Target() const { return _slider->value * 100; }

    void Show(float percent) {
        _exact = percent;
        value = static_cast<int>(percent);
        _text->SetText(Concat(value, "%"));
    }

    Ref<Slider> _slider;
    Ref<Label> _text;
    /// Points a frame.
    float _speed = 0;
    float _exact = 0;
    int value = 0;
};

REGISTER_COMPONENT(RobotProgressBarHandler);

}  // namespace flushpoint
