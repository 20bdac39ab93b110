/*
 * Maps a toggle's state to one of two configured quality levels and writes that level to the
 * display.
 */
#include "engine/ui/Toggle.h"

namespace flushpoint {

/// Switches between two quality levels. The choice is not saved.
class LowQualtyCheckbox : public Component {
public:
    static void Describe(Type<LowQualtyCheckbox>& type) {
        type.Field("_toggle", &LowQualtyCheckbox::_toggle);
        type.Field("_lowQualityIndex", &LowQualtyCheckbox::_lowQualityIndex);
        type.Field("_highQualityIndex", &LowQualtyCheckbox::_highQualityIndex);
        type.Method("UpdateValue", &LowQualtyCheckbox::UpdateValue);
    }

private:
    // Reads the toggle when called and not before: nothing is applied at the start, so the display
    // keeps its level until then.
    void UpdateValue() {
        GetWorld().GetDisplay().qualityLevel = _toggle->IsOn() ? _lowQualityIndex : _highQualityIndex;
    }

    Ref<Toggle> _toggle;
    int _lowQualityIndex = 0;
    int _highQualityIndex = 0;
};

REGISTER_COMPONENT(LowQualtyCheckbox);

}  // namespace flushpoint
