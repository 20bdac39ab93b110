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
    void EachFrame() override { Show(MoveToward(static_cast<float>(value), Target(), _speed)); }

    float Target() const { return _slider->value * 100; }

    void Show(float percent) {
        value = static_cast<int>(percent);
        _text->SetText(Concat(value, "%"));
    }

    Ref<Slider> _slider;
    Ref<Label> _text;
    /// Points a frame. The count is kept whole, so below 1 it never rises.
    float _speed = 0;
    int value = 0;
};

REGISTER_COMPONENT(RobotProgressBarHandler);

}  // namespace flushpoint
