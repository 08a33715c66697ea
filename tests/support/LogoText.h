#pragma once

#include "LogoLine.h"

#include <string>

// Builds logo lines in the text layout: 11 lead characters, then the cells.
inline std::string logoLine(char fill, std::string lead = "LEADINGXXXX")
{
    lead.resize(lumetta::kLogoLeadLength, 'X');
    return lead + std::string(lumetta::kLogoColumns * lumetta::kLogoRows, fill);
}

// The same with one cell changed.
inline std::string withCell(std::string line, int column, int row, char value)
{
    line.replace(lumetta::cellPosition(column, row) - 1, 1, 1, value);
    return line;
}
