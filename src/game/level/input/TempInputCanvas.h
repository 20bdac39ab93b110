#pragma once

#include "game/common/InputArea.h"

namespace flushpoint {

/// A short task on the whole screen that an enemy sets the player. Whoever puts it up takes it down.
class TempInputCanvas : public Component {
public:
    static void Describe(Type<TempInputCanvas>& type) { type.Field("_inputArea", &TempInputCanvas::_inputArea); }

    Event<> OnSucceed;
    Event<> OnFailed;

protected:
    Ref<InputArea> _inputArea;
};

}  // namespace flushpoint
