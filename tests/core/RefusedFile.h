#pragma once

#include "DirectoryPath.h"
#include "FailureTextOf.h"
#include "Viewer.h"

#include <gtest/gtest.h>
#include <string>

// The viewer's read refuses directory/name: no line, and a message that
// names the file.
inline void expectRefused(const std::string &directory, const std::string &name)
{
    const auto read = lumetta::Viewer::readLogo(directory, name);
    ASSERT_FALSE(read.ok()) << name;
    const std::string message = loadMessage(read.failure());
    EXPECT_NE(message.find(lumetta::joinPath(directory, name)), std::string::npos) << message;
}
