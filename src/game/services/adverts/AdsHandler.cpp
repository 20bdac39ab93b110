/*
 * Drives the advert provider through its events: a successful start requests one advert of each
 * kind, loaded events set the ready flags, and showing clears them. Until initialisation succeeds
 * nothing is requested or shown, though ShowRewardedAd still pays at once when adverts are off or
 * test rewards are on. Closing an interstitial or finishing a video requests the next of its kind.
 */
#include "game/services/adverts/AdsHandler.h"

namespace flushpoint {

REGISTER_COMPONENT(AdsHandler);

void AdsHandler::Describe(Type<AdsHandler>& type) {
    type.Field("_adAppKey", &AdsHandler::_adAppKey);
    type.Field("_testMode", &AdsHandler::_testMode);
    type.Field("_testReward", &AdsHandler::_testReward);
    type.Field("_showAds", &AdsHandler::_showAds);
    type.Field("_levelsToShowInterstitial", &AdsHandler::_levelsToShowInterstitial);
}

void AdsHandler::WhenStarted() {
    AdvertProvider& provider = GetWorld().GetAdverts();
    provider.SetTesting(_testMode);
    provider.OnInterstitialLoaded.Attach(this, [this] { _isInterstitialReady = true; });
    provider.OnInterstitialFailedToLoad.Attach(this, &AdsHandler::RetryInterstitial);
    provider.OnInterstitialClosed.Attach(this, &AdsHandler::CacheInterstitial);
    provider.OnRewardedVideoLoaded.Attach(this, [this] { _isRewardedReady = true; });
    provider.OnRewardedVideoFinished.Attach(this, &AdsHandler::RewardedFinishedHandler);
    provider.OnInitialized.AttachOnce(this, &AdsHandler::InitializedHandler);
    // Comes last, so that a provider which answers during this call finds the handlers already
    // attached.
    provider.Initialize(_adAppKey);
}

void AdsHandler::InitializedHandler(const std::vector<std::string>& errors) {
    if (!errors.empty()) {
        std::string list;
        for (const std::string& error : errors) list += list.empty() ? error : ", " + error;
        return Log::Error("The advert provider's initialisation failed: " + list);
    }
    _isInitialized = true;
    CacheInterstitial();
    CacheRewarded();
}

void AdsHandler::TryToShowInterstitial() {
    // With the default of 3, three calls raise the count from 0 to 3 and the fourth shows. Calls
    // made while adverts are off or not initialised are not counted, as the first test ends the
    // condition.
    if (!CanShowInterstitial() || _levelsSinceLastInterstitial++ < _levelsToShowInterstitial) return;
    _levelsSinceLastInterstitial = 0;
    ShowInterstitial();
}

void AdsHandler::ShowInterstitial() {
    if (!CanShowInterstitial()) return;
    if (!IsReady(AdvertKind::Interstitial, _isInterstitialReady)) return CacheInterstitial();
    Show(AdvertKind::Interstitial, _isInterstitialReady);
}

void AdsHandler::ShowRewardedAd(std::function<void()> onReward) {
    if (!_showAds || _testReward) {
        if (onReward) onReward();
        return;
    }
    if (!_isInitialized) return;
    if (!IsReady(AdvertKind::RewardedVideo, _isRewardedReady)) return CacheRewarded();
    // The reward is in place before the video starts, in case the provider reports it watched at once.
    _pendingRewardCallback = std::move(onReward);
    Show(AdvertKind::RewardedVideo, _isRewardedReady);
}

bool AdsHandler::IsReady(AdvertKind kind, bool ready) const { return ready && GetWorld().GetAdverts().IsLoaded(kind); }

void AdsHandler::Show(AdvertKind kind, bool& ready) {
    // Cleared before the provider is called, so that a loaded event raised during the call is not
    // overwritten.
    ready = false;
    GetWorld().GetAdverts().Show(kind);
}

void AdsHandler::RewardedFinishedHandler() {
    // The callback is taken out before it runs, so a second finished event does not pay again.
    if (const auto reward = std::exchange(_pendingRewardCallback, nullptr)) Guard(*this, reward);
    CacheRewarded();
}

Routine AdsHandler::RetryInterstitial() {
    co_await RealDelay(1);
    CacheInterstitial();
}

void AdsHandler::Cache(AdvertKind kind) {
    if (_isInitialized) GetWorld().GetAdverts().Cache(kind);
}

}  // namespace flushpoint
