#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Animator;
class Image;
class Label;

/// The panel that types out a voice line. Its exit clip must remove it.
class SubtitleVisual : public Component {
public:
    static void Describe(Type<SubtitleVisual>& type);

    void Initialize(const Picture& avatar, const std::string& name, const std::string& text, float lenght);
    /// Cuts the line short.
    void Stop();

    Event<> OnSubtitlesEnded;

private:
    void WhenDisabled() override { _routines.Cancel(); }
    Routine TypeOut(std::u32string characters, CancellationToken token);
    Routine EndAfter(float seconds, CancellationToken token);

    Ref<Image> _avatar;
    Ref<Label> _personName;
    Ref<Label> _text;
    float _charDelay = 0;
    Ref<Animator> _animator;
    std::string _outTrigger;
    /// A page holds one character more than this.
    int _maxCharCount = 0;
    CancellationSource _routines;
};

}  // namespace flushpoint
