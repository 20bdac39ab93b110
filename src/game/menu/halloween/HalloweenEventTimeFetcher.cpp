/*
 * Asks a list of servers for the time until one answer can be used, then keeps that time together
 * with the game clock's reading at that moment. FetchTime runs pass after pass with a delay
 * between them, and GetServerTime makes one pass in a fresh random order. The passes report only
 * through the _fetched flag, which is also what callers must check before they ask for the time.
 */
#include "game/menu/halloween/HalloweenEventTimeFetcher.h"

#include "engine/platform/Network.h"

namespace flushpoint {

namespace {

// The standard port of the Daytime protocol.
constexpr int kDaytimePort = 13;
constexpr std::size_t kLongestAnswer = 1024;
constexpr double kSecondsToAnswer = 1;

}  // namespace

REGISTER_COMPONENT(HalloweenEventTimeFetcher);

void HalloweenEventTimeFetcher::Describe(Type<HalloweenEventTimeFetcher>& type) {
    type.Field("_servers", &HalloweenEventTimeFetcher::_servers);
    type.Field("_requestDelayMs", &HalloweenEventTimeFetcher::_requestDelayMs);
}

LocalTime HalloweenEventTimeFetcher::GetFetchedTime() const {
    // Fetched as 12:00:00 at game time 30, the time reads 12:01:05 at game time 95. Before a fetch
    // the result means nothing.
    return _fetchedTime + LocalTime::duration(GetWorld().GetTime().game - _gameTimeAtFetch);
}

Routine HalloweenEventTimeFetcher::FetchTime() {
    while (true) {
        co_await GetServerTime();
        if (_fetched) break;
        // The cast comes before the division so that parts of a second survive: 500 gives 0.5.
        co_await RealDelay(static_cast<float>(_requestDelayMs) / 1000);
    }
    Log::Debug("Time fetched!");
}

Routine HalloweenEventTimeFetcher::GetServerTime() {
    const Time& clock = GetWorld().GetTime();
    const std::vector<Endpoint> servers = ShuffledServers();
    for (const Endpoint& server : servers) {
        TcpReader reader(server, kLongestAnswer);
        while (reader.Poll() == TcpReader::Status::Connecting) co_await NextFrame();
        // The limit starts once the connection is made, so time spent connecting does not count
        // against the answer.
        const double deadline = clock.real + kSecondsToAnswer;
        while (reader.Poll() == TcpReader::Status::Reading) {
            // A slow server ends the pass rather than handing over to the next one. FetchTime then
            // waits and starts again with a new order.
            if (clock.real >= deadline) co_return;
            co_await NextFrame();
        }
        if (reader.Poll() == TcpReader::Status::Failed) co_return;

        try {
            const std::optional<LocalTime> time = ParseDaytime(reader.Received());
            // The only case that moves on to the next server in the same pass.
            if (!time) continue;
            _fetchedTime = *time;
            _gameTimeAtFetch = clock.game;
            // Set after both values are stored, since GetFetchedTime needs the pair.
            _fetched = true;
        } catch (const std::invalid_argument& fault) {
            Log::Debug(Concat(server.host, " sent no usable time: ", fault.what()));
        }
        // Reached after a success and after an unusable answer alike; FetchTime tells them apart
        // by the flag.
        co_return;
    }
}

// Each pass shuffles with a generator of its own. How many passes fit in a while depends on how soon the network
// answers, which no seed decides, so drawing them from the world's streams would make the same seed play another game.
std::vector<Endpoint> HalloweenEventTimeFetcher::ShuffledServers() {
    // The pass number is part of the seed, so that each pass gets an order of its own and the same
    // seed repeats the same orders.
    Random order(GetWorld().GetSurroundings().seed + ++_passes);
    std::vector<Endpoint> servers;
    for (const std::string& host : _servers) {
        // The new entry may go before any earlier one or at the end. The third host picks from
        // places 0, 1 and 2, which makes every order equally likely.
        const int place = order.Range(0, static_cast<int>(servers.size()) + 1);
        // A time server set in the surroundings replaces every host, while the number of entries
        // stays that of _servers.
        servers.insert(servers.begin() + place,
                       GetWorld().GetSurroundings().timeServer.value_or(Endpoint{host, kDaytimePort}));
    }
    return servers;
}

}  // namespace flushpoint
