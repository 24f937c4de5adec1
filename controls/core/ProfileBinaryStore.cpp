#include "controls/core/ProfileBinaryStore.h"

#include "app/CTabWndAppServices.h"

namespace {
CString Key(const CString& section, const CString& entry)
{
    return section + "\\" + entry;
}

int HexDigit(char ch)
{
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}
} // namespace

bool CAppProfileBinaryStore::WriteProfileBinary(const CString& section, const CString& entry, const std::vector<BYTE>& data)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (BYTE b : data) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    if (!m_app.m_db.IsOpen())
        return false;
    m_app.SetProfileValue(Key(section, entry), CString(hex));
    return true;
}

bool CAppProfileBinaryStore::GetProfileBinary(const CString& section, const CString& entry, std::vector<BYTE>& data)
{
    CString text;
    if (m_app.GetProfileValue(Key(section, entry), text) <= 0)
        return false;
    const std::string& hex = text.str();
    if (hex.size() % 2 != 0)
        return false;
    std::vector<BYTE> out;
    out.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out.push_back(static_cast<BYTE>(hi << 4 | lo));
    }
    data = std::move(out);
    return true;
}
