#pragma once

#include "LogoFile.h"

#include <gtest/gtest.h>
#include <string>

// readLogoLine refuses the file: no line, and a message that names it.
inline void expectRefused(const std::string &path)
{
    const auto read = lumetta::readLogoLine(path);
    EXPECT_FALSE(read.ok) << path;
    EXPECT_NE(read.message.find(path), std::string::npos) << read.message;
    EXPECT_TRUE(read.line.empty()) << path;
}
