#pragma once

#include "engine/ui/Control.h"

namespace flushpoint {

class Label;

/// One line of typed text. It takes the keyboard from a press on it until a press elsewhere, Return or Escape.
class TextField : public Control {
public:
    static void Describe(Type<TextField>& type);

    std::string Text() const;
    void SetText(const std::string& text);

private:
    void AfterFrame() override;
    bool WhenKeyTyped(const std::string& key) override;
    void WhenTextTyped(const std::string& text) override;

    Ref<Label> _label;
    /// Shown while it is empty and idle.
    Ref<Object> _placeholder;
    int _maxLength = 24;
    Actions _onSubmit;
    std::u32string _characters;
};

}  // namespace flushpoint
