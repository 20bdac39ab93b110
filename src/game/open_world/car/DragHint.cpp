#include "game/common/FightOutcome.h"
#include "game/common/InputArea.h"

namespace flushpoint {

/// A hint on how to drag, which leaves for good once the player has dragged on its area: by then it has been read. It
/// leaves too once the level is decided, since nothing is left to aim at behind an end screen.
class DragHint : public Component, public StandsDown {
public:
    static void Describe(Type<DragHint>& type) { type.Field("_inputArea", &DragHint::_inputArea); }

private:
    void WhenStarted() override { Listen(_inputArea->OnDragged, &DragHint::DragHandler); }

    void StandDown() override { Self().SetActive(false); }

    void DragHandler(const PointerEvent&) { Self().SetActive(false); }

    Ref<InputArea> _inputArea;
};

REGISTER_COMPONENT(DragHint);

}  // namespace flushpoint
