/*
 * Counts the seconds down in real time and runs the card's actions at zero. Closing tells the
 * listeners whether zero was reached, then destroys the card.
 */
#include "engine/adverts/AdvertCard.h"

#include "engine/ui/Label.h"

namespace flushpoint {

REGISTER_COMPONENT(AdvertCard);

void AdvertCard::Describe(Type<AdvertCard>& type) {
    type.Field("seconds", &AdvertCard::_seconds);
    type.Field("countdown", &AdvertCard::_countdown);
    type.Field("onWatched", &AdvertCard::_onWatched);
    type.Method("Close", &AdvertCard::Close);
}

Routine AdvertCard::CountDown() {
    for (; _seconds > 0; --_seconds) {
        _countdown->SetNumber(_seconds);
        co_await RealDelay(1);
    }
    _onWatched.Run();
}

void AdvertCard::Close() {
    OnClosed.Raise(_seconds <= 0);
    Self().Destroy();
}

}  // namespace flushpoint
