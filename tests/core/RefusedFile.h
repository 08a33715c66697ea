#pragma once

#include "FailureTextOf.h"
#include "LogoFile.h"

#include <gtest/gtest.h>
#include <string>

// readLogoLine refuses the file: no line, and a message that names it.
inline void expectRefused(const std::string &path)
{
    const auto read = lumetta::readLogoLine(path);
    ASSERT_FALSE(read.ok()) << path;
    const std::string message = loadMessage(read.failure());
    EXPECT_NE(message.find(path), std::string::npos) << message;
}
