/*
 * Answers each click on the input area with a new mark at the spot that was tapped.
 */
#include "engine/ui/Interface.h"
#include "game/common/InputArea.h"

namespace flushpoint {

/// Leaves a mark where the player taps. The mark removes itself.
class TapVisualiser : public Component {
public:
    static void Describe(Type<TapVisualiser>& type) {
        type.Field("_input", &TapVisualiser::_input);
        type.Field("_canvas", &TapVisualiser::_canvas);
        type.Field("_tapPrefab", &TapVisualiser::_tapPrefab);
    }

private:
    void WhenStarted() override {
        _input->OnClick.Attach(this, [this](const PointerEvent& tap) {
            // The mark is created under the canvas first and then moved to the tap's pixel
            // position. No handle to it is kept, so nothing here could remove it later.
            GetWorld().GetInterface().MoveToPixel(*Instantiate(_tapPrefab, *_canvas), tap.position);
        });
    }

    Ref<InputArea> _input;
    Ref<Object> _canvas;
    Prefab<> _tapPrefab;
};

REGISTER_COMPONENT(TapVisualiser);

}  // namespace flushpoint
