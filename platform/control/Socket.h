#pragma once
// Plain TCP sockets of the local sign-in server: a listener on the loopback
// address, the accepted connections, and a client that connects to it.
// Lines are read with a bound on their length and every wait has a
// timeout, so no peer can hold a thread forever or make it allocate
// without limit. Failures throw SocketException.

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>

class SocketException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Socket {
public:
    // Longest line ReceiveLine takes, line end included; a longer one throws.
    static constexpr size_t kMaxLineLength = 8192;
    // Default wait for a peer to send or take bytes.
    static constexpr int kDefaultTimeoutMs = 15000;

    explicit Socket(int fd = -1) : m_fd(fd) {}
    virtual ~Socket();
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Reads one line ending in "\n". `line` receives it without "\r\n" or
    // "\n"; the answer is the bytes taken, line end included (2 for the
    // empty "\r\n" line), 0 when the peer has closed before any byte, or the
    // bytes of a last line without line end. Throws on a timeout, at the
    // deadline, once the stop flag is set, on an error or a line over
    // kMaxLineLength.
    int ReceiveLine(std::string& line);
    // Sends the text followed by "\n"; throws when not all of it went out.
    void SendLine(const std::string& text);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    void SetTimeoutMs(int ms) { m_timeoutMs = ms; }
    // A bound on every coming read however the peer paces its bytes: a
    // read still waiting at `deadline` throws.
    void SetDeadline(std::chrono::steady_clock::time_point deadline) {
        m_deadline = deadline;
        m_hasDeadline = true;
    }
    // Reads throw (within 200 ms) once `*stop` becomes true.
    void SetStopFlag(const std::atomic<bool>* stop) { m_stop = stop; }

protected:
    // Waits until the socket is readable, within the timeout, the deadline
    // and the stop flag; throws when one of them ends the wait.
    void WaitReadable();

    int m_fd;
    int m_timeoutMs = kDefaultTimeoutMs;
    std::chrono::steady_clock::time_point m_deadline{};
    bool m_hasDeadline = false;
    const std::atomic<bool>* m_stop = nullptr;
    std::string m_pending;  // bytes read past the last line handed out
};

// A listening socket on 127.0.0.1 (never on other interfaces).
class SocketServer : public Socket {
public:
    // Listens on `port` (0: a free port the system picks) with `backlog`
    // waiting connections; `type` 0 is blocking accepted sockets, the only
    // kind there is. Throws when the port cannot be taken.
    SocketServer(int port, int backlog, int type = 0);
    // Waits for a connection and answers it (owned by the caller); answers
    // null once `stop` becomes true (checked every 200 ms) or when the
    // listener has been closed.
    Socket* Accept(const std::atomic<bool>* stop = nullptr);
    // The port listened on.
    int GetPort() const { return m_port; }

private:
    int m_port = 0;
};

// A connection to a local or named host. Throws when no address answers.
class SocketClient : public Socket {
public:
    SocketClient(const std::string& host, int port, int timeoutMs = kDefaultTimeoutMs);
};
