/*
 * Writes the wallet's balance into a label on start, then writes the new amount each time
 * `OnBalanceChanged` is raised, so nothing is polled per frame.
 */
#include "engine/ui/Label.h"
#include "game/services/progression/PlayerWallet.h"

namespace flushpoint {

/// Shows the chips.
class BalanceText : public Component {
public:
    static void Describe(Type<BalanceText>& type) { type.Field("_text", &BalanceText::_text); }

private:
    void WhenStarted() override {
        _text->SetNumber(PlayerWallet::Instance->GetBalance());
        Listen(PlayerWallet::Instance->OnBalanceChanged, [this](int balance) { _text->SetNumber(balance); });
    }

    Ref<Label> _text;
};

REGISTER_COMPONENT(BalanceText);

}  // namespace flushpoint
