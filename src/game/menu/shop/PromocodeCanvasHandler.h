#pragma once

#include "engine/ui/Label.h"

namespace flushpoint {

/// The pop-up that says what a promo code gave.
class PromocodeCanvasHandler : public Component {
public:
    static void Describe(Type<PromocodeCanvasHandler>& type);

    void Initialize(const LocalizedText& text) { _text->SetKey(text); }

private:
    Ref<Label> _text;
};

}  // namespace flushpoint
