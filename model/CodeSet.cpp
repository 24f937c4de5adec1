#include "model/CodeSet.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
constexpr size_t kMaxLine = 255;
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

std::string ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// The leading integer of a field, as the file's writer meant it; 0 when
// there is none or it does not fit an int.
int FieldValue(const std::string& field) {
    const long v = std::strtol(field.c_str(), nullptr, 10);
    return v < -2147483647L || v > 2147483647L ? 0 : static_cast<int>(v);
}
}  // namespace

CCodeSet& CCodeSet::GetInstance() {
    static CCodeSet* instance = [] {
        auto* set = new CCodeSet;
        set->LoadFile(ProgramFolder() + "/sptcode.txt");
        return set;
    }();
    return *instance;
}

void CCodeSet::LoadFile(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxFileBytes) return;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) AddLine(line);
}

void CCodeSet::AddLine(const std::string& rawLine) {
    std::string line = rawLine.substr(0, kMaxLine);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t comma = line.find(',');
    if (comma == std::string::npos) return;
    const int a = FieldValue(line.substr(0, comma));
    while (comma != std::string::npos) {
        const size_t next = line.find(',', comma + 1);
        const int b = FieldValue(line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1));
        if (b != 0) m_supersededBy[b].insert(a);
        comma = next;
    }
}

void CCodeSet::Filter(const std::set<int>& in, std::set<int>& out) const {
    out.clear();
    for (int c : in) {
        auto it = m_supersededBy.find(c);
        if (it == m_supersededBy.end()) continue;
        bool superseded = false;
        for (int other : in)
            if (other != c && it->second.count(other)) superseded = true;
        if (!superseded) out.insert(c);
    }
}
