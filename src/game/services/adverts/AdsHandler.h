#pragma once

#include "engine/adverts/AdvertProvider.h"
#include "game/common/Service.h"

namespace flushpoint {

/// Keeps one advert of each kind ready, paces interstitials by wins, and pays for watched videos.
class AdsHandler : public Service<AdsHandler> {
public:
    static void Describe(Type<AdsHandler>& type);

    /// Counts a win, and shows an interstitial when enough have gone by without one.
    void TryToShowInterstitial();
    void ShowInterstitial();
    /// Pays after the video; at once when adverts are off; not at all when no video is ready.
    void ShowRewardedAd(std::function<void()> onReward);
    bool CanShowInterstitial() const { return _showAds && _isInitialized; }

private:
    void WhenStarted() override;
    void InitializedHandler(const std::vector<std::string>& errors);
    void RewardedFinishedHandler();
    Routine RetryInterstitial();
    void CacheInterstitial() { Cache(AdvertKind::Interstitial); }
    void CacheRewarded() { Cache(AdvertKind::RewardedVideo); }
    void Cache(AdvertKind kind);
    /// The provider's word that it is loaded counts only after its loaded event.
    bool IsReady(AdvertKind kind, bool ready) const;
    void Show(AdvertKind kind, bool& ready);

    std::string _adAppKey;
    bool _testMode = false;
    bool _testReward = false;
    bool _showAds = true;
    int _levelsToShowInterstitial = 3;
    bool _isInitialized = false;
    bool _isRewardedReady = false;
    bool _isInterstitialReady = false;
    int _levelsSinceLastInterstitial = 0;
    std::function<void()> _pendingRewardCallback;
};

}  // namespace flushpoint
