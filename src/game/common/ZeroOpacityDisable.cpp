#include "engine/ui/Canvas.h"

namespace flushpoint {

/// Keeps an object switched on only while a named canvas group can be seen.
class ZeroOpacityDisable : public Component {
public:
    static void Describe(Type<ZeroOpacityDisable>& type) {
        type.Field("_component", &ZeroOpacityDisable::_component);
        type.Field("_objectCanvasGroupName", &ZeroOpacityDisable::_objectCanvasGroupName);
    }

private:
    void WhenStarted() override {
        if (const Ref<Object> named = GetWorld().FindObject(_objectCanvasGroupName))
            _group = named->GetInParent<CanvasGroup>();
    }

    void EachFrame() override {
        if (_group) _component->SetActive(_group->opacity > 0);
    }

    Ref<Object> _component;
    std::string _objectCanvasGroupName;
    Ref<CanvasGroup> _group;
};

REGISTER_COMPONENT(ZeroOpacityDisable);

}  // namespace flushpoint
