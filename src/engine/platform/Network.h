#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/World.h"

namespace flushpoint {

/// Whether the machine has a working network interface other than loopback. It sends nothing.
bool IsInternetReachable();

/// Reads "HOST:PORT".
std::optional<Endpoint> ParseEndpoint(const std::string& text);

/// Connects to a TCP server and reads until it closes. Nothing here ever blocks, not even dropping it half way.
class TcpReader {
public:
    enum class Status { Connecting, Reading, Done, Failed };

    /// An answer longer than `mostBytes` is a failure.
    TcpReader(const Endpoint& server, std::size_t mostBytes);
    ~TcpReader();

    /// Does whatever can be done now. Call it once a frame; time limits are the caller's.
    Status Poll();
    const std::string& Received() const;

private:
    struct Connection;

    std::unique_ptr<Connection> _connection;
};

}  // namespace flushpoint
