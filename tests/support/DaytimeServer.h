#pragma once

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace flushpoint {

/// A daytime server on loopback that never blocks. The test serves it between frames, so the game gets no answer
/// before the frame after it asked, and a game that waited on a socket inside a frame would hang the test.
class DaytimeServer {
public:
    enum class Ending {
        /// Sends the text and hangs up.
        Close,
        /// Sends the text and keeps the line open without another word.
        Silent,
        /// Sends the text, then more of it every frame, for ever.
        Endless,
    };
    struct Reply {
        std::string text;
        Ending ending = Ending::Close;
    };

    /// Each caller gets the next reply; the last one is given to all who come after.
    explicit DaytimeServer(std::vector<Reply> replies);
    ~DaytimeServer();
    DaytimeServer(const DaytimeServer&) = delete;
    DaytimeServer& operator=(const DaytimeServer&) = delete;

    Endpoint Address() const { return {"127.0.0.1", _port}; }
    /// Takes the callers that are waiting, and talks to those still on the line.
    void Serve();
    int Callers() const { return _callers; }
    /// Refuses every call until it opens again, on the same port.
    void Close();
    void Open();

private:
    struct Line {
        int socket;
        Ending ending;
    };

    void Send(int socket, const std::string& text);

    std::vector<Reply> _replies;
    int _listener = -1;
    int _port = 0;
    int _callers = 0;
    std::vector<Line> _open;
};

}  // namespace flushpoint
