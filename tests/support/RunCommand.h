#pragma once
// Runs a shell command line and gathers its output; the exit status must be 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace testing_run {

inline std::string RunCommand(const std::string& cmd) {
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        while (std::size_t n = fread(buf, 1, sizeof buf, p))
            out.append(buf, n);
        EXPECT_EQ(pclose(p), 0) << out;
    }
    return out;
}

} // namespace testing_run
