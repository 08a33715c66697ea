#pragma once

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Runs a picture writer's command line of quoted words: its output to
// `output`, if given, its errors to `errors`. A failure fails the test.
inline void runWriter(const std::vector<std::string> &words, const std::filesystem::path &errors,
                      const std::string &output = {})
{
    std::string line;
    for (const std::string &word : words)
        line += "'" + word + "' ";
    line += output.empty() ? ">/dev/null" : ">'" + output + "'";
    line += " 2>'" + errors.string() + "'";
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
}
