#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace flushpoint {

class World;

enum class AdvertKind { Interstitial, RewardedVideo };

/// What the game asks of an advertising network. Its events are raised from `Update`, at the start of a frame.
class AdvertProvider {
public:
    virtual ~AdvertProvider() = default;

    virtual void SetTesting(bool testing) = 0;
    /// Answered by `OnInitialized`.
    virtual void Initialize(const std::string& appKey) = 0;
    virtual void Cache(AdvertKind kind) = 0;
    virtual bool IsLoaded(AdvertKind kind) const = 0;
    virtual void Show(AdvertKind kind) = 0;
    virtual void Update(World& world) = 0;

    /// Gives the errors, if there were any.
    Event<const std::vector<std::string>&> OnInitialized;
    Event<> OnInterstitialLoaded;
    Event<> OnInterstitialFailedToLoad;
    Event<> OnInterstitialClosed;
    Event<> OnRewardedVideoLoaded;
    /// Not raised for a video that was closed early.
    Event<> OnRewardedVideoFinished;
};

}  // namespace flushpoint
