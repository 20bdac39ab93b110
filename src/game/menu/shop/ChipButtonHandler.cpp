/*
 * Writes an advert button's progress into a label, at the start and after each change.
 */
#include "engine/ui/Label.h"
#include "game/menu/shop/AdChipsButton.h"

namespace flushpoint {

/// Shows how many of a button's adverts have been watched.
class ChipButtonHandler : public Component {
public:
    static void Describe(Type<ChipButtonHandler>& type) {
        type.Field("_adChipsButton", &ChipButtonHandler::_adChipsButton);
        type.Field("_text", &ChipButtonHandler::_text);
    }

private:
    void WhenStarted() override {
        // Shown once by hand, because Changed is raised only after a reward.
        Show();
        Listen(_adChipsButton->Changed, &ChipButtonHandler::Show);
    }

    // Reads "2/3" after two of three adverts and "0/3" again after the third.
    void Show() { _text->SetText(Concat(_adChipsButton->GetWatchedAmount(), "/", _adChipsButton->GetWatchAmount())); }

    Ref<AdChipsButton> _adChipsButton;
    Ref<Label> _text;
};

REGISTER_COMPONENT(ChipButtonHandler);

}  // namespace flushpoint
