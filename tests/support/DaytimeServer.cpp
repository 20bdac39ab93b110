/*
 * Answers callers from a list of prepared replies, using non-blocking sockets on loopback. Nothing
 * happens between calls of Serve, which accepts whoever is waiting, replies, and then feeds the
 * endless lines. Closing the listener leaves accepted lines open until the destructor.
 */
#include "support/DaytimeServer.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace flushpoint {

namespace {

void MakeNonBlocking(int socket) { fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK); }

}  // namespace

DaytimeServer::DaytimeServer(std::vector<Reply> replies) : _replies(std::move(replies)) { Open(); }

DaytimeServer::~DaytimeServer() {
    Close();
    for (const Line& line : _open) close(line.socket);
}

void DaytimeServer::Open() {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Port 0 on the first call lets the system choose one. It is stored below, so opening again
    // binds the same port.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(_port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(_listener, 16) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the daytime server cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    MakeNonBlocking(_listener);
}

void DaytimeServer::Close() {
    // Resetting to -1 makes a second Close harmless and stops Serve from accepting.
    if (_listener >= 0) close(std::exchange(_listener, -1));
}

void DaytimeServer::Serve() {
    // Accept fails at once when nobody is waiting, which ends the loop.
    for (int caller; _listener >= 0 && (caller = accept(_listener, nullptr, nullptr)) >= 0;) {
        MakeNonBlocking(caller);
        // With two replies, callers get 0, 1, 1 and so on. The list must not be empty, or at()
        // throws.
        const Reply& reply = _replies.at(std::min<std::size_t>(_callers++, _replies.size() - 1));
        Send(caller, reply.text);
        if (reply.ending == Ending::Close) {
            close(caller);
        } else {
            _open.push_back({caller, reply.ending});
        }
    }
    for (const Line& line : _open) {
        if (line.ending == Ending::Endless) Send(line.socket, std::string(4096, '9'));
    }
}

void DaytimeServer::Send(int socket, const std::string& text) {
    // Whatever does not fit in the socket's buffer is dropped, which suits an endless answer.
    if (!text.empty()) send(socket, text.data(), text.size(), MSG_NOSIGNAL);
}

}  // namespace flushpoint
