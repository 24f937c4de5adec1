// The code-set table: lines of the file and the filter over it.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "model/CodeSet.h"

namespace {

CCodeSet Table(std::initializer_list<const char*> lines) {
    CCodeSet set;
    for (const char* l : lines) set.AddLine(l);
    return set;
}

TEST(CodeSet, ACodeIsDroppedWhenAnotherCodeOfTheInputSupersedesIt) {
    // 10 supersedes 1 and 2; 20 supersedes 2; 0 means nothing.
    const CCodeSet set = Table({"10,1,2", "20,2,0", "no comma here", "30,", "5,10"});
    std::set<int> out{99};
    set.Filter({1, 2, 10}, out);
    EXPECT_EQ(out, std::set<int>({10}));  // 1 and 2 superseded by 10; 10 known (superseded by 5 only)
    set.Filter({1, 2}, out);
    EXPECT_EQ(out, std::set<int>({1, 2}));
    set.Filter({2, 20, 7}, out);
    EXPECT_EQ(out, std::set<int>());  // 2 superseded; 20 and 7 unknown to the table
    set.Filter({10, 5}, out);
    EXPECT_EQ(out, std::set<int>());
}

TEST(CodeSet, FileLinesWithWindowsEndsAndAMissingFile) {
    const std::string path = ::testing::TempDir() + "sptcode_test.txt";
    {
        std::ofstream f(path, std::ios::binary);
        f << "10,1\r\n" << std::string(300, '7') << ",1\r\n" << "11,3";
    }
    CCodeSet set;
    set.LoadFile(path);
    std::set<int> out;
    set.Filter({1, 3, 11}, out);
    EXPECT_EQ(out, std::set<int>({1}));  // 3 superseded by 11; the overlong line, cut at 255 characters, has no comma
    std::remove(path.c_str());

    CCodeSet none;
    none.LoadFile(path);
    none.Filter({1}, out);
    EXPECT_TRUE(out.empty());
}

}  // namespace
