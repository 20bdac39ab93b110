#pragma once

#include "game/common/Service.h"
#include "game/menu/halloween/Daytime.h"

namespace flushpoint {

/// Learns the date from public daytime servers, so that setting the device's clock does not prolong the event.
class HalloweenEventTimeFetcher : public Service<HalloweenEventTimeFetcher> {
public:
    static void Describe(Type<HalloweenEventTimeFetcher>& type);

    bool IsFetched() const { return _fetched; }
    /// The servers' time, carried on by the game's clock.
    LocalTime GetFetchedTime() const;

private:
    void WhenStarted() override { FetchTime(); }
    Routine FetchTime();
    /// One pass over the servers. A short or unhealthy answer moves on to the next; any failure ends the pass.
    Routine GetServerTime();
    std::vector<Endpoint> ShuffledServers();

    std::vector<std::string> _servers;
    int _requestDelayMs = 0;
    bool _fetched = false;
    LocalTime _fetchedTime;
    double _gameTimeAtFetch = 0;
    std::uint64_t _passes = 0;
};

}  // namespace flushpoint
