#pragma once

#include <string>

// A logo that a phone suite wrote: gnokii.nol, 72 x 14 cells after a 20-byte
// header, a penguin beside a word (one file of the corpus).
inline const std::string kRealExampleDirectory = LUMETTA_TEST_DATA "/corpus";
inline const std::string kRealExampleName = "gnokii.nol";

struct KnownCell
{
    int column, row;
    bool set;
};

// Read off the file's bytes by hand (cell (c, r) is byte 20 + 72 (r - 1) + c - 1):
// row 1 across the top of the penguin's head, row 4 through the word, row 14
// along its feet.
inline constexpr KnownCell kRealExampleCells[] = {
    {16, 1, false}, {17, 1, true},   {21, 1, true},   {22, 1, false},
    {29, 4, true},  {32, 4, false},  {12, 14, false}, {13, 14, true},
    {23, 14, true}, {24, 14, false}, {72, 14, false},
};
