#pragma once

#include "OutputFormat.h"
#include "Picture.h"
#include "PictureWriter.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lumetta {

// lumetta-convert [OPTIONS] INPUT OUTPUT, [OPTIONS] --to FORMAT -d FOLDER
// INPUT..., or --info [--json] FILE..., checked for everything that can be known before a file is
// read.
struct ConvertArguments
{
    enum class Outcome
    {
        Run,
        Help,
        Version,
        // What is wrong is in problem.
        UsageError,
    };

    Outcome outcome = Outcome::UsageError;
    std::string problem;

    // --info FILE...: what each file says of itself, nothing written; with
    // --json as one JSON array.
    bool info = false;
    bool json = false;

    // The system's bytes, as argv holds them; every FILE of --info.
    std::vector<std::string> inputs;
    // The two-name form's OUTPUT; empty with a folder.
    std::string output;
    std::optional<std::string> folder;

    OutputFormat format{OutputFormat::Type::Png};
    LogoLayout layout = LogoLayout::Container;
    std::optional<PictureKind> kind;
    // "MCC MNC", each at most 999, as numbers ("722 010" is "722 10").
    std::optional<std::string> networkCode;
    // ISO 8859-1, at most the format's length.
    std::optional<std::string> text;
    // Counted from 0; none for every frame a format of frames holds, or the
    // first.
    std::optional<std::size_t> frame;
    int threshold = 128;
    bool dither = false;
    bool invert = false;
    std::optional<PictureSize> size;
    bool force = false;
};

// Options may come before, between or after the names; "--" ends them. A
// value follows its option as the next argument or after "=".
ConvertArguments parseConvertArguments(int argc, const char *const argv[]);

} // namespace lumetta
