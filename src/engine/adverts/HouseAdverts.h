#pragma once

#include <functional>
#include <set>

#include "engine/adverts/AdvertProvider.h"

namespace flushpoint {

/// The shipped provider. It needs no network: its adverts are the cards in content/templates/adverts.
class HouseAdverts : public AdvertProvider {
public:
    void SetTesting(bool) override {}
    void Initialize(const std::string& appKey) override;
    void Cache(AdvertKind kind) override;
    bool IsLoaded(AdvertKind kind) const override { return _loaded.contains(kind) && !_showing; }
    void Show(AdvertKind kind) override;
    void Update(World& world) override;

private:
    void CardClosed(AdvertKind kind, bool watched);

    std::vector<std::function<void(World&)>> _pending;
    std::set<AdvertKind> _loaded;
    bool _showing = false;
};

}  // namespace flushpoint
