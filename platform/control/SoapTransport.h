#pragma once
// The one transport of the program's web-service clients (filing, online
// submissions, tax-data download): a SOAP body posted as text/xml over
// verified HTTPS (TLS 1.2 or newer, the server's certificate chain and
// host name checked before a request byte leaves; W3Client.h), one
// connection per call, every wait bounded.
//
// A call that does not come back with a reply answers a SoapError: what
// went wrong (the cause) and what the connection reported (the detail).
// The clients use the same error for the failures of their own part (a
// request that cannot be built, a reply that cannot be read), so a failure
// reaches the user and the logs in one text, SoapError::Message, that
// names its cause.

#include "platform/control/MemoryBlock.h"
#include "platform/mfc/CString.h"

enum class SoapFailure {
    None,
    RequestNotBuilt,  // the client could not build the request (templates, document)
    NoConnection,     // the server was not reached, or its certificate or name was refused
    CallFailed,       // connected, but no whole reply came back
    Interrupted,      // the call ended in an exception
    ReplyUnreadable,  // a reply came back that the client cannot read
};

struct SoapError {
    SoapFailure cause = SoapFailure::None;
    CString detail;  // the connection's or the client's own words; may be empty

    bool Failed() const { return cause != SoapFailure::None; }
    // The one text of a failure: what failed, the detail, and for a
    // failure of the network the advice to try again with the firewall
    // open to the program. Empty when nothing failed.
    CString Message() const;
};

// Posts `body` to `path` of `host` ("host" or "host:port", 443 by
// default) and reads the reply's body into `reply`. No cause (None) when
// a whole reply arrived, whatever its HTTP status (SOAP faults come with
// 500): the caller reads it.
SoapError PostSoap(const CString& host, const char* path, const CString& body, CMemoryBlock& reply);
