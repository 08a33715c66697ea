#pragma once

#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

// The countries' names in Italian, as iso-codes' catalogue gives them, on any
// machine: C.UTF-8, which every Debian has, lets LANGUAGE choose.
class ItalianMessages : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ::setenv("LANGUAGE", "it", 1);
        if (std::setlocale(LC_MESSAGES, "C.UTF-8") == nullptr)
            FAIL() << "no C.UTF-8 locale";
    }
};
