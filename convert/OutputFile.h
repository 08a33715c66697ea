#pragma once

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

namespace lumetta {

// Why OUTPUT is refused before INPUT is read: what is there is not a regular
// file, or is INPUT itself (also through a link), or is there at all without
// force. In Italian; nothing when it may be written.
std::optional<std::string> outputRefusal(const std::string &input, const std::string &output,
                                         bool force);

// Writes into the stream, true when all went; else error is the errno of
// the write that failed, or 0 for an encoder's own.
using StreamWriter = std::function<bool(std::FILE *file, int &error)>;

// OUTPUT written by `write` into a file beside it, put in place whole once
// written: over what is there only with force, else never over a file that
// came meanwhile. Nothing is left of it when it is not put in place, nor
// when the program is stopped (FileBeside). Nothing when in place, else why
// not, in Italian.
std::optional<std::string> writeOutput(const std::string &output, bool force,
                                       const StreamWriter &write);

} // namespace lumetta
