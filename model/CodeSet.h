#pragma once
// A table from a code to the set of codes that supersede it, read once from
// "sptcode.txt" in the program's folder. Each line is "A,B1,B2,...": A
// supersedes every Bi that is not 0. A line without a comma is skipped.

#include <map>
#include <set>
#include <string>

class CCodeSet {
public:
    // The one table, loaded from the program's folder on first use (empty
    // when the file is missing or unreadable).
    static CCodeSet& GetInstance();

    // Reads the file at `path`; a missing file, or one over 1 MB, leaves
    // the table empty.
    void LoadFile(const std::string& path);
    // Adds one line of the file.
    void AddLine(const std::string& line);

    // out = the codes of `in` that the table knows and that no other code
    // of `in` supersedes; codes the table does not know are dropped.
    void Filter(const std::set<int>& in, std::set<int>& out) const;

private:
    std::map<int, std::set<int>> m_supersededBy;
};
