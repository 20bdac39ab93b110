/*
 * Refreshes the pumpkin shop panel on every frame from three services: the wallet for the balance,
 * the time fetcher for the date and the skins handler for ownership. The button and the balance
 * are updated first and do not depend on the date. Until a date has been fetched, a blocking
 * object and a waiting text are shown; afterwards the panel either counts down or, once the event
 * is over, is switched off. Nothing is cached between frames, so a purchase or a new pumpkin shows
 * by itself.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menu/halloween/HalloweenEventTimeFetcher.h"
#include "game/menu/halloween/PumpkinWalletHandler.h"
#include "game/services/skins/SkinsHandler.h"

namespace flushpoint {

/// Counts down to the end of the event, and gives its hero to those who have collected enough pumpkins.
class HalloweenShopPanelHandler : public Component {
public:
    static void Describe(Type<HalloweenShopPanelHandler>& type) {
        type.Field("_mainPanel", &HalloweenShopPanelHandler::_mainPanel);
        type.Field("_fetchblockObject", &HalloweenShopPanelHandler::_fetchblockObject);
        type.Field("_timeText", &HalloweenShopPanelHandler::_timeText);
        type.Field("_balanceText", &HalloweenShopPanelHandler::_balanceText);
        type.Field("_textStart", &HalloweenShopPanelHandler::_textStart);
        type.Field("_fetchingText", &HalloweenShopPanelHandler::_fetchingText);
        type.Field("_daysText", &HalloweenShopPanelHandler::_daysText);
        type.Field("_hoursText", &HalloweenShopPanelHandler::_hoursText);
        type.Field("_secondsText", &HalloweenShopPanelHandler::_secondsText);
        type.Field("_ofText", &HalloweenShopPanelHandler::_ofText);
        type.Field("_amountToUnlockPumpkinAgent", &HalloweenShopPanelHandler::_amountToUnlockPumpkinAgent);
        type.Field("_buyButton", &HalloweenShopPanelHandler::_buyButton);
        type.Field("_panelAnimator", &HalloweenShopPanelHandler::_panelAnimator);
        type.Parameter("_boughtTrigger", &HalloweenShopPanelHandler::_boughtTrigger,
                       &HalloweenShopPanelHandler::_panelAnimator);
        type.Field("_pumpkinAgentID", &HalloweenShopPanelHandler::_pumpkinAgentID);
        type.Method("BuySkin", &HalloweenShopPanelHandler::BuySkin);
    }

private:
    void WhenStarted() override { _timeFetcher = HalloweenEventTimeFetcher::Instance; }

    void EachFrame() override {
        _buyButton->interactable = HasEnoughPumpkins();
        _balanceText->SetText(
            Concat(PumpkinWalletHandler::Instance->GetBalance(), " ", Text(_ofText), " ", _amountToUnlockPumpkinAgent));

        // Must come before the time is read, because the fetcher holds no meaningful time until
        // this is true.
        if (!_timeFetcher->IsFetched()) {
            _timeText->SetText(Text(_fetchingText));
            return _fetchblockObject->SetActive(true);
        }
        const LocalTime now = _timeFetcher->GetFetchedTime();
        // The comparison is strict: at the exact end the panel still shows, with nothing left to
        // count, and it goes on the first frame after.
        if (now > _eventEndTime) return _mainPanel->SetActive(false);

        _fetchblockObject->SetActive(false);
        // Rounds down to whole seconds, so 59.9 seconds left show as 59. The check above keeps the
        // value from being negative.
        ShowCountdown(std::chrono::floor<std::chrono::seconds>(_eventEndTime - now));
        // Ownership is looked up here rather than noted in BuySkin, so a skin owned before the
        // panel opened counts too.
        if (SkinsHandler::Instance->IsSkinBought(_pumpkinAgentID)) _panelAnimator->SetTrigger(_boughtTrigger);
    }

    void ShowCountdown(std::chrono::seconds left) {
        // Whole days are taken off first, which keeps the hours below 24: 90,000 seconds give 1
        // day and 1 hour.
        const auto days = std::chrono::floor<std::chrono::days>(left);
        const std::chrono::hh_mm_ss rest(left - days);
        _timeText->SetText(Concat(Text(_textStart), Amount(days.count(), _daysText), " ",
                                  Amount(rest.hours().count(), _hoursText), " ",
                                  Amount(rest.seconds().count(), _secondsText)));
    }

    // A zero count drops its unit as well, so no "0" is ever shown. The spaces between the amounts
    // are put in by the caller and remain.
    std::string Amount(std::int64_t count, const LocalizedText& unit) const {
        return count == 0 ? "" : Concat(count, " ", Text(unit));
    }

    const std::string& Text(const LocalizedText& key) const { return GetWorld().GetLocalization().Text(key); }

    bool HasEnoughPumpkins() const {
        return PumpkinWalletHandler::Instance->GetBalance() >= _amountToUnlockPumpkinAgent;
    }

    // Checks the balance again instead of relying on the button, whose state dates from the last
    // frame. No pumpkins are taken from the wallet, so the balance stays the same after the
    // purchase.
    void BuySkin() {
        if (HasEnoughPumpkins()) SkinsHandler::Instance->BuyInstant(_pumpkinAgentID);
    }

    Ref<Object> _mainPanel;
    Ref<Object> _fetchblockObject;
    Ref<Label> _timeText;
    Ref<Label> _balanceText;
    LocalizedText _textStart;
    LocalizedText _fetchingText;
    LocalizedText _daysText;
    LocalizedText _hoursText;
    LocalizedText _secondsText;
    LocalizedText _ofText;
    // Serves both as the number shown after the balance and as the threshold; a balance equal to
    // it is enough.
    int _amountToUnlockPumpkinAgent = 0;
    Ref<Button> _buyButton;
    Ref<Animator> _panelAnimator;
    std::string _boughtTrigger = "Bought";
    std::string _pumpkinAgentID;
    // Midnight at the start of 14 November on the player's own wall clock, so the 13th is the last
    // full day. It is not registered in Describe, unlike the amount and the texts, and is changed
    // here.
    LocalTime _eventEndTime = std::chrono::local_days(std::chrono::year(2023) / std::chrono::November / 14);
    Ref<HalloweenEventTimeFetcher> _timeFetcher;
};

REGISTER_COMPONENT(HalloweenShopPanelHandler);

}  // namespace flushpoint
