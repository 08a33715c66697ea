#pragma once

#include "CorpusCase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

// What one program made of one corpus file, in the manifest's words: each
// program fills in what it tells, and is compared with a reading built from
// the manifest with the same fields.
struct Reading
{
    // Empty when it gave a picture; else the refusal, in the program's words.
    std::string refusal;
    std::string format;
    std::string kind;
    int width = 0;
    int height = 0;
    // Cells row by row: '1' set, '0' clear, '-' no value, '?' anything else.
    std::vector<std::string> frames;
    std::string networkCode;
    std::string text;
    // Milliseconds from each frame to the next, where the program tells.
    std::vector<int> delays;
    // What the program's log says of the file, where it has one.
    std::vector<std::string> log;
    // What the program did out of turn (a signal twice, an update before the
    // picture was prepared), one remark each.
    std::vector<std::string> remarks;

    static Reading refused(std::string why)
    {
        Reading reading;
        reading.refusal = std::move(why);
        return reading;
    }
};

// Empty when they agree; else what differs, the first few wrong cells of a
// frame by column and row.
inline std::string differences(const Reading &expected, const Reading &got)
{
    std::string wrong;
    const auto field = [&wrong](const char *name, const std::string &want, const std::string &is) {
        if (want != is)
            wrong += std::string("; ") + name + " \"" + is + "\", not \"" + want + "\"";
    };
    field("refusal", expected.refusal, got.refusal);
    field("format", expected.format, got.format);
    field("kind", expected.kind, got.kind);
    field("size", std::to_string(expected.width) + "x" + std::to_string(expected.height),
          std::to_string(got.width) + "x" + std::to_string(got.height));
    field("network code", expected.networkCode, got.networkCode);
    field("text", expected.text, got.text);
    if (expected.frames.size() != got.frames.size())
        wrong += "; " + std::to_string(got.frames.size()) + " frames, not " +
                 std::to_string(expected.frames.size());
    const int width = std::max(expected.width, 1);
    for (std::size_t f = 0; f < std::min(expected.frames.size(), got.frames.size()); ++f) {
        const std::string &want = expected.frames[f];
        const std::string &is = got.frames[f];
        if (want.size() != is.size()) {
            wrong += "; frame " + std::to_string(f) + " of " + std::to_string(is.size()) +
                     " cells, not " + std::to_string(want.size());
            continue;
        }
        int count = 0;
        std::string cells;
        for (std::size_t i = 0; i < want.size(); ++i)
            if (want[i] != is[i] && ++count <= 4)
                cells += " (" + std::to_string(i % width) + ", " + std::to_string(i / width) +
                         ") '" + is[i] + "' not '" + want[i] + "'";
        if (count > 0)
            wrong += "; frame " + std::to_string(f) + ": " + std::to_string(count) +
                     " wrong cells:" + cells;
    }
    std::string delays, wanted;
    for (const int delay : got.delays)
        delays += std::to_string(delay) + " ";
    for (const int delay : expected.delays)
        wanted += std::to_string(delay) + " ";
    field("delays", wanted, delays);
    std::string said, sayIt;
    for (const std::string &line : got.log)
        said += "[" + line + "]";
    for (const std::string &line : expected.log)
        sayIt += "[" + line + "]";
    field("log", sayIt, said);
    for (const std::string &remark : got.remarks)
        wrong += "; " + remark;
    return wrong.empty() ? "" : wrong.substr(2);
}

// A failure that names the file and the program, with what differs.
inline void expectReading(const CorpusCase &c, const std::string &door, const Reading &expected,
                          const Reading &got)
{
    const std::string wrong = differences(expected, got);
    if (!wrong.empty())
        ADD_FAILURE() << c.name << " through " << door << ": " << wrong;
}

// The cells every program that shows a file must show: its frames as the
// manifest gives them; a refusal is filled in by the program's own test.
inline Reading shownReading(const CorpusCase &c)
{
    Reading reading;
    reading.width = c.width;
    reading.height = c.height;
    reading.frames = c.frames;
    return reading;
}
