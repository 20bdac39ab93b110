/*
 * Creates a label under a set parent, fills in its text and has it removed after a delay. Derived
 * classes only format the text and call Show.
 */
#pragma once

#include "engine/ui/Label.h"

namespace flushpoint {

/// Shows short-lived labels, such as damage numbers.
class FloatingTextInstantiator : public Component {
public:
    static void Describe(Type<FloatingTextInstantiator>& type) {
        type.Field("_textPrefab", &FloatingTextInstantiator::_textPrefab);
        type.Field("_parent", &FloatingTextInstantiator::_parent);
        type.Field("_destroyDelay", &FloatingTextInstantiator::_destroyDelay);
    }

protected:
    void Show(std::string text) {
        const Ref<Label> label = Instantiate(_textPrefab, *_parent);
        label->SetText(std::move(text));
        // Each label has its own delay, so two shown in quick succession are on screen together.
        // The label's whole object goes, not just its text.
        DestroyAfter(label->Self(), _destroyDelay);
    }

private:
    Prefab<Label> _textPrefab;
    Ref<Object> _parent;
    float _destroyDelay = 0;
};

}  // namespace flushpoint
