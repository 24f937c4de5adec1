#pragma once
// Fetches the small document of online information ("/onlinesrv.xml") from
// the product's web host over plain HTTP (port 80) and answers lookups by
// key. The request carries nothing of the user's: no return data, no
// settings, no cookies. The map is loaded on the first lookup, once: a
// failed load is not tried again.
//
// Document layout: each child element of the root is one entry, its name
// the key and its text the value:
//     <onlinesrv><latestVersion>2019.2</latestVersion>...</onlinesrv>

#include <map>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CInternetAgent {
public:
    // The product's web host (the PennywhistleWebServer default).
    CInternetAgent();
    // Another "host" or "host:port" (tests use a local server).
    explicit CInternetAgent(const CString& host);
    virtual ~CInternetAgent() = default;

    BOOL Lookup(const CString& key, CString& value);
    void Load();
    // GETs `path` ("/" when null) from `host` (port 80 unless the host names
    // one) into `buffer`, whose size is `length` on entry. 0 with the body
    // and a terminating zero in the buffer and its size in `length`; -1 no
    // connection; -10 the request failed or was not answered with 200;
    // 10 the body does not fit (length: the bytes kept); 20 reading failed.
    int Fetch(const char* host, const char* path, int unused, char* buffer, int& length);

private:
    std::map<CString, CString> m_values;
    int m_loaded = 0;
    CString m_host;
};
