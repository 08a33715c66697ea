#pragma once

#include "FileInfo.h"

#include <string>
#include <vector>

namespace lumetta {

// --info's report of the files it described (the refused ones are said on
// standard error): a block for each, its name then one indented
// "label: value" line a fact, a blank line between blocks. Names and values
// escaped as the window shows names.
std::string infoText(const std::vector<FileInfo> &files);

// --info --json: one array, an object a file in the order given, its facts
// in separate fields, a refused file's with "error" and its line.
std::string infoJson(const std::vector<FileInfo> &files);

} // namespace lumetta
