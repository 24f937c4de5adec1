// The local sign-in server's request handling over any bytes: the input is
// what a browser (or anything else on the machine) sends, written into one
// end of a socket pair; the server serves the other end as it serves a
// connection it accepted, under a short deadline. No port is opened.
// With no sign-in waiting, no ticket is taken; only the server's own
// shutdown line (its word and random key) stops it; every other request is
// answered with a whole plain reply, or the connection is cut.

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "autofill/TddHttpServer.h"
#include "fuzz/FuzzSupport.h"
#include "platform/control/Socket.h"

namespace {

TddHttpServer* g_server = nullptr;
// What one end of a socket pair holds without a reader.
constexpr size_t kMaxInput = 64 * 1024;

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string folder = fuzz::MakeTempFolder("pw_fuzz_server");
    TddEnvironment environment;
    environment.sleep = [](int) {};
    environment.runFolder = folder.c_str();  // the server's log
    InstallTddEnvironment(environment);
    g_server = new TddHttpServer();
    g_server->SetRequestTimeoutMs(200);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::abort();
    const ssize_t written = write(ends[0], data, size);
    fuzz::Require(size == 0 || written == static_cast<ssize_t>(size), "the request fits in the socket pair");
    shutdown(ends[0], SHUT_WR);

    g_bTddStop = false;
    int result;
    {
        Socket connection(ends[1]);
        result = g_server->ServeConnection(connection);
    }
    const std::string reply = ReadAll(ends[0]);
    close(ends[0]);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string firstLine = input.substr(0, input.find_first_of("\r\n"));
    if (result == 100)
        fuzz::Require(firstLine == g_server->GetShutdownLine(), "only the server's own line stops it");
    else
        fuzz::Require(result == -1 || result == kTddServerException, "no ticket is taken without a sign-in waiting");
    fuzz::Require(g_bTddStop == (result == 100), "only the shutdown line stops the server");
    if (result == -1) {
        const std::string head = "HTTP/1.0 200 OK\nContent-Type: text/plain\nContent-Length: ";
        fuzz::Require(reply.compare(0, head.size(), head) == 0, "a served request gets the plain reply");
        const size_t blank = reply.find("\n\n");
        fuzz::Require(blank != std::string::npos, "the reply's header ends");
        const size_t length = std::strtoul(reply.c_str() + head.size(), nullptr, 10);
        fuzz::Require(reply.size() - (blank + 2) == length, "the reply's body is as long as it says");
    }
    return 0;
}
