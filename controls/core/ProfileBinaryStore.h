#pragma once
// Binary settings kept as hexadecimal text in the settings table, under the
// name "<section>\<entry>".

#include "controls/core/ListBase.h"

class CTabWndAppServices;

class CAppProfileBinaryStore : public IProfileBinaryStore {
public:
    explicit CAppProfileBinaryStore(CTabWndAppServices& app) : m_app(app) {}
    bool WriteProfileBinary(const CString& section, const CString& entry, const std::vector<BYTE>& data) override;
    // False for a missing setting or text that is not whole hexadecimal bytes.
    bool GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data) override;

private:
    CTabWndAppServices& m_app;
};
