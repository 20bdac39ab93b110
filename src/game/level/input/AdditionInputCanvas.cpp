#include "game/level/hero/PlayerBehaviour.h"
#include "game/level/input/InputHandler.h"

namespace flushpoint {

/// Docks a model's extra buttons in the level's controls, or hides them where the model is only on display.
class AdditionInputCanvas : public Component {
public:
    static void Describe(Type<AdditionInputCanvas>& type) { type.Field("_canvas", &AdditionInputCanvas::_canvas); }

private:
    void WhenStarted() override {
        const Ref<PlayerBehaviour> hero = Self().GetInParent<PlayerBehaviour>();
        hero ? hero->GetInputHandler().AddUI(*_canvas) : _canvas->SetActive(false);
    }

    Ref<Object> _canvas;
};

REGISTER_COMPONENT(AdditionInputCanvas);

}  // namespace flushpoint
