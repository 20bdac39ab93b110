#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace flushpoint {

/// The key cap on a control: it names the control's key, or hides if there is none.
class KeyHint : public Component {
public:
    static void Describe(Type<KeyHint>& type) { type.Field("label", &KeyHint::_label); }

private:
    void WhenCreated() override {
        const Ref<Control> control = Self().GetInParent<Control>();
        if (!control || control->Keys().empty()) return Self().SetActive(false);
        const std::string& key = control->Keys().front();
        _label->SetText(key == "Return" ? "Enter" : key == "Escape" ? "Esc" : key.ends_with(" Shift") ? "Shift" : key);
    }

    Ref<Label> _label;
};

REGISTER_COMPONENT(KeyHint);

}  // namespace flushpoint
