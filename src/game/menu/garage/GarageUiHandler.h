#pragma once

#include "engine/content/Type.h"

namespace flushpoint {

class Button;
class GarageLevelPanel;
class Label;

/// Offers the current garage level: to buy, or to play once it is paid for.
class GarageUiHandler : public Component {
public:
    static void Describe(Type<GarageUiHandler>& type);

    void SetChoosedLevelIndex(int value) { _choosedLevelIndex = value; }
    void UpdateUI();

private:
    void WhenStarted() override;
    Routine UpdateDelayed();

    std::vector<Ref<GarageLevelPanel>> _panels;
    Ref<Label> _priceText;
    Ref<Button> _buyButton;
    Ref<Button> _playButton;
    float _updateDelay = 0;
    int _choosedLevelIndex = 0;
};

}  // namespace flushpoint
