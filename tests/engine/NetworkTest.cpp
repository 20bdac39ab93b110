/*
 * Runs a TcpReader against a real socket on loopback, with the test playing the other end in the
 * same thread. That works because the reader is polled and does not block: the test polls it up to
 * a state, sends or hangs up, and polls again. The socket is bound before each test but does not
 * listen until an answer is to be given, so without one a connection is refused.
 */
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/Network.h"

namespace flushpoint {

namespace {

using Status = TcpReader::Status;

/// A listening socket on loopback, worked by hand.
class EngineNetwork : public testing::Test {
protected:
    // The port is left at 0, so the system picks a free one, and getsockname tells which.
    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(_listener, generic, size), 0);
        ASSERT_EQ(getsockname(_listener, generic, &size), 0);
        port = ntohs(address.sin_port);
    }
    void TearDown() override { close(_listener); }

    // Relies on the order of the states: Connecting, Reading, then the two ends. Gives up after
    // 30,000 tries, at least 30 seconds, and returns whatever state the reader is stuck in.
    static Status PollPast(TcpReader& reader, Status status) {
        for (int tries = 0; tries < 30'000 && reader.Poll() <= status; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reader.Poll();
    }

    /// Sends the pieces one by one, then hangs up.
    Status Answer(TcpReader& reader, const std::vector<std::string>& pieces) const {
        // Has to come before the first poll, or the connection would be refused.
        listen(_listener, 1);
        if (PollPast(reader, Status::Connecting) != Status::Reading) return Status::Connecting;
        const int peer = accept(_listener, nullptr, nullptr);
        for (const std::string& piece : pieces) {
            EXPECT_EQ(reader.Poll(), Status::Reading);
            // The flag turns a send to a reader that has hung up into an error instead of a signal
            // that ends the program.
            send(peer, piece.data(), piece.size(), MSG_NOSIGNAL);
        }
        // Hanging up is what marks the end of the answer.
        close(peer);
        return PollPast(reader, Status::Reading);
    }

    int port = 0;

private:
    int _listener = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(EngineNetwork, AnAnswerInPiecesIsReadToItsEndByAddressOrName) {
    for (const char* host : {"127.0.0.1", "localhost"}) {
        // The two pieces fill the limit of 8 exactly, which is still allowed.
        TcpReader reader({host, port}, 8);
        EXPECT_EQ(Answer(reader, {"tick", "tock"}), Status::Done);
        EXPECT_EQ(reader.Received(), "ticktock");
    }
}

TEST_F(EngineNetwork, ARefusalAndAFloodFail) {
    // Must come before the flood, whose answer makes the socket listen. There, 9 bytes go over the
    // limit of 8.
    TcpReader refused({"127.0.0.1", port}, 8);
    EXPECT_EQ(PollPast(refused, Status::Reading), Status::Failed);
    TcpReader flooded({"127.0.0.1", port}, 8);
    EXPECT_EQ(Answer(flooded, {"123456789"}), Status::Failed);
}

TEST_F(EngineNetwork, EndpointsNeedAHostAndAValidPort) {
    EXPECT_EQ(ParseEndpoint("localhost:13")->port, 13);
    for (const char* text : {"", "host", ":13", "host:", "host:0", "host:65536", "host:13x"}) {
        EXPECT_FALSE(ParseEndpoint(text)) << text;
    }
}

}  // namespace

}  // namespace flushpoint
