/*
 * Checks for a network interface, parses endpoints and reads a server's whole answer without
 * holding up the caller. A reader goes from look-up to connecting to reading, and it advances only
 * inside Poll. The look-up may run on a thread of its own; all of the socket's handlers run on the
 * thread that polls.
 */
#include "engine/platform/Network.h"

#include <atomic>
#include <charconv>
#include <thread>
#include <utility>

#include <ifaddrs.h>
#include <net/if.h>
#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>

namespace flushpoint {

using asio::ip::tcp;

namespace {

/// Shared with a thread of its own, since a name look-up cannot be interrupted and Asio would wait for it at exit.
struct NameLookup {
    // Belongs to the look-up until `done` is set, and may be read only after that, since nothing
    // else guards it.
    std::vector<tcp::endpoint> addresses;
    std::atomic<bool> done = false;
};

std::shared_ptr<NameLookup> LookUp(const Endpoint& server) {
    auto lookup = std::make_shared<NameLookup>();
    asio::error_code notNumeric;
    const asio::ip::address address = asio::ip::make_address(server.host, notNumeric);
    // A numeric address needs no look-up, so the first Poll can already connect.
    if (!notNumeric) {
        lookup->addresses.emplace_back(address, server.port);
        lookup->done = true;
        return lookup;
    }
    // The thread owns a share of the result and a copy of the server, so it may outlive the reader
    // that asked.
    std::thread([lookup, server] {
        asio::io_context context;
        asio::error_code ignored;
        for (const auto& found : tcp::resolver(context).resolve(server.host, std::to_string(server.port), ignored)) {
            lookup->addresses.push_back(found);
        }
        // Set even when nothing was found. Connecting to an empty list then fails, which Poll
        // reports as Failed.
        lookup->done = true;
    }).detach();
    return lookup;
}

}  // namespace

bool IsInternetReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        // Masking all three flags and comparing with two demands that the interface is up and
        // running and that it is not loopback.
        const bool works = (each->ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK)) == (IFF_UP | IFF_RUNNING);
        reachable |= works && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::optional<Endpoint> ParseEndpoint(const std::string& text) {
    // The last colon splits the text, so a host may contain colons itself: "::1:80" gives "::1"
    // and 80.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Endpoint endpoint{text.substr(0, colon)};
    const char* end = text.data() + text.size();
    // The number must run to the end of the text, so "host:80x" is refused.
    const bool whole = std::from_chars(text.data() + colon + 1, end, endpoint.port).ptr == end;
    return whole && endpoint.port > 0 && endpoint.port < 65536 ? std::optional(endpoint) : std::nullopt;
}

// The order of the members matters: they are destroyed from the last to the first, so the socket
// goes before its context, and the context, with any read still pending, before the buffer that
// the read fills. The handlers keep `this`, so a connection must stay where it was made.
struct TcpReader::Connection {
    std::string received;
    asio::io_context context;
    tcp::socket socket{context};
    std::shared_ptr<NameLookup> lookup;
    std::size_t mostBytes = 0;
    Status status = Status::Connecting;

    void Connect(const std::vector<tcp::endpoint>& addresses) {
        asio::async_connect(socket, addresses, [this](asio::error_code error, const tcp::endpoint&) {
            status = error ? Status::Failed : Status::Reading;
            if (!error) Read();
        });
    }

    // A full buffer ends the read without the end of the stream, and so counts as a failure.
    void Read() {
        // With a limit of 100, an answer of 100 bytes still leaves room to see the end of the
        // stream, while byte 101 fills the buffer.
        asio::async_read(socket, asio::dynamic_buffer(received, mostBytes + 1),
                         [this](asio::error_code error, std::size_t) {
                             status = error == asio::error::eof ? Status::Done : Status::Failed;
                         });
    }
};

TcpReader::TcpReader(const Endpoint& server, std::size_t mostBytes) : _connection(std::make_unique<Connection>()) {
    _connection->lookup = LookUp(server);
    _connection->mostBytes = mostBytes;
}

TcpReader::~TcpReader() = default;

TcpReader::Status TcpReader::Poll() {
    Connection& connection = *_connection;
    if (connection.lookup) {
        if (!connection.lookup->done) return connection.status;
        // Emptying `lookup` makes this happen once; later calls go straight to the context.
        connection.Connect(std::exchange(connection.lookup, nullptr)->addresses);
    }
    // Runs the handlers that are ready and returns at once. After Done or Failed no work is left,
    // and further calls just repeat the status.
    connection.context.poll();
    return connection.status;
}

const std::string& TcpReader::Received() const { return _connection->received; }

}  // namespace flushpoint
