#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/adverts/AdvertProvider.h"

namespace flushpoint {

/// An advertising network under the test's control. Like a real one it answers in a later frame, from `Update`.
class FakeAdverts : public AdvertProvider {
public:
    /// Whether it has adverts to give.
    bool fill = true;
    /// What it answers the game's initialisation with.
    std::vector<std::string> initializationErrors;
    std::vector<AdvertKind> shown;
    int requests = 0;

    /// Ends the advert that shows; a video counts as watched unless it was closed early.
    void Close(bool watched = true) { _closing = {watched}; }

    void SetTesting(bool) override {}
    void Initialize(const std::string&) override { _initializing = true; }
    void Cache(AdvertKind kind) override {
        ++requests;
        if (fill) _caching.push_back(kind);
    }
    bool IsLoaded(AdvertKind kind) const override { return std::ranges::count(_loaded, kind) > 0 && !_showing; }
    void Show(AdvertKind kind) override {
        _showing = kind;
        shown.push_back(kind);
        std::erase(_loaded, kind);
    }
    void Update(World&) override {
        if (std::exchange(_initializing, false)) OnInitialized.Raise(initializationErrors);
        for (const AdvertKind kind : std::exchange(_caching, {})) {
            _loaded.push_back(kind);
            kind == AdvertKind::Interstitial ? OnInterstitialLoaded.Raise() : OnRewardedVideoLoaded.Raise();
        }
        if (!_closing || !_showing) return;
        const AdvertKind kind = *std::exchange(_showing, std::nullopt);
        if (kind == AdvertKind::Interstitial) {
            OnInterstitialClosed.Raise();
        } else if (*_closing) {
            OnRewardedVideoFinished.Raise();
        }
        _closing.reset();
    }

private:
    bool _initializing = false;
    std::vector<AdvertKind> _caching;
    std::vector<AdvertKind> _loaded;
    std::optional<AdvertKind> _showing;
    std::optional<bool> _closing;
};

}  // namespace flushpoint
