#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Label;

/// A full-screen house advert that counts down in real time.
class AdvertCard : public Component {
public:
    static void Describe(Type<AdvertCard>& type);

    void Close();

    /// Says whether the countdown had run out.
    Event<bool> OnClosed;

private:
    void WhenCreated() override { CountDown(); }
    Routine CountDown();

    int _seconds = 5;
    Ref<Label> _countdown;
    Actions _onWatched;
};

}  // namespace flushpoint
