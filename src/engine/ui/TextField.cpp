/*
 * Edits a text held as code points and writes it to a label after each frame, with a caret while
 * focused. SetText and typing share WhenTextTyped, so both obey the same limits.
 */
#include "engine/ui/TextField.h"

#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace flushpoint {

REGISTER_COMPONENT(TextField);

void TextField::Describe(Type<TextField>& type) {
    type.Inherit<Control>();
    type.Field("label", &TextField::_label);
    type.Field("placeholder", &TextField::_placeholder).Optional();
    type.Field("maxLength", &TextField::_maxLength);
    type.Field("onSubmit", &TextField::_onSubmit);
}

std::string TextField::Text() const { return EncodeUtf8(_characters); }

void TextField::SetText(const std::string& text) {
    _characters.clear();
    WhenTextTyped(text);
}

void TextField::AfterFrame() {
    const bool focused = GetWorld().GetInterface().Focus().Get() == this;
    // The caret shows for the first 0.6 of each second.
    const bool caret = focused && std::fmod(GetWorld().GetTime().real, 1.0) < 0.6;
    _label->SetText(Text() + (caret ? "|" : ""));
    if (_placeholder) _placeholder->SetActive(_characters.empty() && !focused);
}

bool TextField::WhenKeyTyped(const std::string& key) {
    if (key == "Backspace" && !_characters.empty()) _characters.pop_back();
    // Focus is dropped before the submit actions run, so they find the field idle. Escape keeps
    // the text but submits nothing.
    if (key == "Return" || key == "Escape") GetWorld().GetInterface().DropFocus();
    if (key == "Return") _onSubmit.Run();
    return true;
}

void TextField::WhenTextTyped(const std::string& text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (std::ssize(_characters) >= _maxLength) return;
        // Leaves out control characters, line breaks among them, and the mark that DecodeUtf8 puts
        // for malformed bytes.
        if (character >= ' ' && character != 0x7f && character != 0xfffd) _characters += character;
    }
}

}  // namespace flushpoint
