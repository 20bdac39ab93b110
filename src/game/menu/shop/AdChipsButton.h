#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

/// Pays chips for every few adverts watched. Buttons that pay the same amount share their count.
class AdChipsButton : public Component {
public:
    static void Describe(Type<AdChipsButton>& type);

    void WatchAd();
    int GetWatchAmount() const { return _timesToWatch; }
    int GetWatchedAmount() const;

    Event<> Changed;

private:
    void WhenCreated() override;
    void Reward();

    int _chipsAmount = 0;
    int _timesToWatch = 0;
    std::string _saveKey;
};

}  // namespace flushpoint
