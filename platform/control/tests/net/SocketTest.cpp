// The local server's sockets: the listener takes only the loopback
// address, and lines are handed out with the byte counts the request
// reader relies on (2 or less ends a request header, 0 is a closed peer).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <memory>
#include <thread>

#include "platform/control/Socket.h"

namespace {

TEST(Socket, ListensOnTheLoopbackAddressOnly) {
    SocketServer server(0, 1, 0);
    ASSERT_GT(server.GetPort(), 0);
    // Another listener on the same port is refused.
    EXPECT_THROW(SocketServer(server.GetPort(), 1, 0), SocketException);
    EXPECT_THROW(SocketServer(70000, 1, 0), SocketException);
    std::thread client([port = server.GetPort()] { SocketClient("127.0.0.1", port, 5000).SendLine("x"); });
    std::unique_ptr<Socket> accepted(server.Accept());
    client.join();
    ASSERT_NE(accepted, nullptr);
}

TEST(Socket, LinesAndTheirByteCounts) {
    SocketServer server(0, 1, 0);
    std::thread client([port = server.GetPort()] {
        SocketClient c("127.0.0.1", port, 5000);
        c.SendLine("GET / HTTP/1.1\r");  // "\r\n"
        c.SendLine("");                  // "\n"
        c.SendLine("\r");                // "\r\n"
        c.SendLine(std::string(Socket::kMaxLineLength - 1, 'a'));
    });
    std::unique_ptr<Socket> s(server.Accept());
    ASSERT_NE(s, nullptr);
    s->SetTimeoutMs(5000);
    std::string line;
    EXPECT_EQ(s->ReceiveLine(line), 16);
    EXPECT_EQ(line, "GET / HTTP/1.1");
    EXPECT_EQ(s->ReceiveLine(line), 1);
    EXPECT_EQ(line, "");
    EXPECT_EQ(s->ReceiveLine(line), 2);
    EXPECT_EQ(s->ReceiveLine(line), static_cast<int>(Socket::kMaxLineLength));
    EXPECT_EQ(line.size(), Socket::kMaxLineLength - 1);
    client.join();
    EXPECT_EQ(s->ReceiveLine(line), 0) << "the peer has closed";
}

TEST(Socket, AStopFlagEndsTheWaitForAConnection) {
    SocketServer server(0, 1, 0);
    std::atomic<bool> stop{false};
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        stop = true;
    });
    EXPECT_EQ(server.Accept(&stop), nullptr);
    stopper.join();
}

}  // namespace
