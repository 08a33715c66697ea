#pragma once

#include "ProgramRun.h"

#include <filesystem>
#include <string>
#include <vector>

// One run of the built lumetta-thumbnailer.
struct ThumbnailerRun : ProgramRun
{
    static ThumbnailerRun of(const std::filesystem::path &captureFolder,
                             const std::vector<std::string> &arguments)
    {
        return {ProgramRun::of(LUMETTA_THUMBNAILER, captureFolder, arguments)};
    }
};
