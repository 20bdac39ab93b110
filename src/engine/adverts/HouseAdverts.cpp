/*
 * Turns requests for adverts into steps in a queue, which `Update` runs with the world at hand.
 * The provider's events are therefore raised from `Update` and not from inside the caller's own
 * request.
 */
#include "engine/adverts/HouseAdverts.h"

#include <utility>

#include "engine/adverts/AdvertCard.h"
#include "engine/content/Assembler.h"
#include "engine/content/Content.h"

namespace flushpoint {

namespace {

const Blueprint& CardFor(World& world, AdvertKind kind) {
    return world.GetContent().Template(kind == AdvertKind::Interstitial ? "adverts/interstitial" : "adverts/rewarded");
}

}  // namespace

void HouseAdverts::Initialize(const std::string&) {
    _pending.emplace_back([this](World&) { OnInitialized.Raise({}); });
}

void HouseAdverts::Cache(AdvertKind kind) {
    _pending.emplace_back([this, kind](World& world) {
        Assembler::Rehearse(world, CardFor(world, kind));
        _loaded.insert(kind);
        (kind == AdvertKind::Interstitial ? OnInterstitialLoaded : OnRewardedVideoLoaded).Raise();
    });
}

void HouseAdverts::Show(AdvertKind kind) {
    if (!IsLoaded(kind)) return;
    _loaded.erase(kind);
    // Set at once and not in the queued step, so a second `Show` before the next `Update` is
    // refused.
    _showing = true;
    _pending.emplace_back([this, kind](World& world) {
        Object& card = world.Spawn({&CardFor(world, kind)}, {});
        card.KeepAcrossLoads();
        card.Get<AdvertCard>()->OnClosed.AttachOnce(&card, [this, kind](bool watched) { CardClosed(kind, watched); });
    });
}

// Queued as well, because a card may be closed at any point of a frame.
void HouseAdverts::CardClosed(AdvertKind kind, bool watched) {
    _pending.emplace_back([this, kind, watched](World&) {
        _showing = false;
        if (kind == AdvertKind::Interstitial) return OnInterstitialClosed.Raise();
        if (watched) return OnRewardedVideoFinished.Raise();
        // The game asks for the next video only after a finished one.
        Cache(kind);
    });
}

void HouseAdverts::Update(World& world) {
    // The queue is emptied before its steps run, so what a step adds waits for the next `Update`
    // and cannot disturb this loop.
    for (const auto& step : std::exchange(_pending, {})) Guard(world.Top(), [&] { step(world); });
}

}  // namespace flushpoint
