/*
 * Fills the panel, then runs two independent routines: one types the text, the other ends the line
 * after its length. Both share one cancellation source, which Stop and disabling cancel. The end
 * is announced through OnSubtitlesEnded, and the animator's out trigger starts the exit.
 */
#include "game/services/voice/SubtitleVisual.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Utf8.h"

namespace flushpoint {

REGISTER_COMPONENT(SubtitleVisual);

void SubtitleVisual::Describe(Type<SubtitleVisual>& type) {
    type.Field("_avatar", &SubtitleVisual::_avatar);
    type.Field("_personName", &SubtitleVisual::_personName);
    type.Field("_text", &SubtitleVisual::_text);
    type.Field("_charDelay", &SubtitleVisual::_charDelay);
    type.Field("_animator", &SubtitleVisual::_animator);
    type.Parameter("_outTrigger", &SubtitleVisual::_outTrigger, &SubtitleVisual::_animator);
    type.Field("_maxCharCount", &SubtitleVisual::_maxCharCount);
}

void SubtitleVisual::Initialize(const Picture& avatar, const std::string& name, const std::string& text, float lenght) {
    _avatar->picture = avatar;
    _personName->SetText(name);
    _text->SetText("");
    // Decoded to whole code points, so that typing never shows half of a multi-byte character.
    TypeOut(DecodeUtf8(text), _routines.Token());
    EndAfter(lenght, _routines.Token());
}

void SubtitleVisual::Stop() {
    // Cancelled first, so that EndAfter cannot announce the same end a second time.
    _routines.Cancel();
    _animator->SetTrigger(_outTrigger);
    OnSubtitlesEnded.Raise();
}

Routine SubtitleVisual::TypeOut(std::u32string characters, CancellationToken token) {
    std::u32string page;
    for (const char32_t character : characters) {
        // The check comes before the character is added: with _maxCharCount 3, "abcde" grows to
        // "abcd", then the page clears and shows "e".
        if (std::ssize(page) > _maxCharCount) page.clear();
        page += character;
        _text->SetText(EncodeUtf8(page));
        if (!co_await Delay(_charDelay, token)) co_return;
    }
}

Routine SubtitleVisual::EndAfter(float seconds, CancellationToken token) {
    if (!co_await Delay(seconds, token)) co_return;
    OnSubtitlesEnded.Raise();
    _animator->SetTrigger(_outTrigger);
}

}  // namespace flushpoint
