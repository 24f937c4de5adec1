#pragma once
// One running copy of the program per user. The first copy holds an
// exclusive flock on a lock file and listens on a Unix-domain socket
// beside it, readable and writable by its owner only; a later copy finds
// the lock taken, hands its command-line file (or nothing) to the first
// copy over the socket and ends. The lock dies with its process, so a copy
// that was killed blocks nothing; its stale socket is replaced by the next
// first copy. Both live in $XDG_RUNTIME_DIR when it is a folder, else in
// the fallback folder (the run folder). A folder too deep for a socket
// address gets a socket in the abstract namespace named after the user and
// the path; its peers are then checked by user id.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CSingleInstanceGuard {
public:
    // Longest path a hand-over carries.
    static constexpr size_t kMaxHandOverBytes = 64 * 1024;

    CSingleInstanceGuard() = default;
    // Stops listening, removes the socket and releases the lock.
    ~CSingleInstanceGuard();
    CSingleInstanceGuard(const CSingleInstanceGuard&) = delete;
    CSingleInstanceGuard& operator=(const CSingleInstanceGuard&) = delete;

    // The name comes from the string resource's first line followed by
    // " Vedudod" and " ZEDEV Class". TRUE: this is the only copy (the lock
    // is held and the socket listens, or no lock could be made at all and
    // the program runs unguarded: see GetLastError). FALSE: another copy
    // runs; handOver (made absolute against the current folder; "" only
    // raises the other copy's window) has been passed to it when it could
    // be reached.
    BOOL Acquire(UINT resourceId, const CString& fallbackFolder, const CString& handOver = CString());

    // The name of the guard, also the main window's class name.
    void GetClassName(CString& out) const { out = m_className; }
    const CString& GetClassName() const { return m_className; }

    bool IsHeld() const { return m_lockFd >= 0; }
    // The listening socket for the window layer to watch; -1 when none.
    int GetListenSocket() const { return m_listenFd; }
    // Takes one waiting hand-over from another copy, if any (the socket is
    // non-blocking): true with the path ("" when that copy named no file).
    // A peer of another user or a malformed message is dropped (false).
    bool AcceptHandOver(CString& path, int timeoutMs = 2000);

    // Why the lock, the socket or the hand-over failed; empty when nothing did.
    const CString& GetLastError() const { return m_error; }
    const CString& GetLockPath() const { return m_lockPath; }
    const CString& GetSocketPath() const { return m_socketPath; }

    // Folder of the lock and the socket for this environment.
    static CString GuardFolder(const CString& fallbackFolder);
    // The class name as a file name: blanks become "_".
    static CString FileStem(const CString& className);

private:
    bool Listen();
    bool HandOver(const CString& path);
    void Release();

    CString m_className;
    CString m_lockPath;
    CString m_socketPath;
    bool m_abstractSocket = false;
    int m_lockFd = -1;
    int m_listenFd = -1;
    CString m_error;
};
