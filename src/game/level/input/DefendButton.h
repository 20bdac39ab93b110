#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

/// A button that counts for as long as it is held.
class DefendButton : public Control {
public:
    static void Describe(Type<DefendButton>& type);

    bool IsHolding() const { return IsPressed(); }
};

}  // namespace flushpoint
