#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);
    Toggle() { _reacts = true; }

    bool IsOn() const { return _on; }
    /// A change runs the bound actions, whoever makes it.
    void SetOn(bool on);

private:
    void WhenCreated() override { _mark->SetActive(_on); }
    void WhenClicked(const PointerEvent&) override;

    bool _on = false;
    /// Shown while it is on.
    Ref<Object> _mark;
    SoundName _sound;
    Actions _onChanged;
};

}  // namespace flushpoint
