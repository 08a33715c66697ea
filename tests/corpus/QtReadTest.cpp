// The corpus through Qt 6's and Qt 5's readers and the plug-in each finds
// through QT_PLUGIN_PATH alone, as their image programs read pictures: by
// file name, from a buffer with and without the format named, from a
// sequential device of short reads, and played by QMovie (CorpusProbe.cpp,
// one probe a Qt, since the two cannot share a process). One pixel a cell,
// set black, clear green, no value transparent; the kind, network code and
// text as the image's texts; an animation 250 ms a frame; a refusal's reason
// in Qt's log under the plug-in's category.

#include "CorpusCase.h"
#include "ProgramRun.h"
#include "Reading.h"
#include "TempDirectory.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

constexpr const char *kByName = "QImageReader by file name";
constexpr const char *kNamedBuffer = "QImageReader over a QBuffer, the format named";
constexpr const char *kUnnamedBuffer = "QImageReader over a QBuffer, no format named";
constexpr const char *kSequential =
    "QImageReader over a sequential device of short reads, the format named";
constexpr const char *kMovie = "QMovie";

// Qt's image text for each kind, as the README's Qt section gives it.
std::string kindWord(const std::string &text)
{
    const struct
    {
        const char *text;
        const char *word;
    } words[] = {{"operator logo", "operator-logo"},
                 {"caller-group logo", "caller-group-logo"},
                 {"start-up logo", "startup-logo"},
                 {"picture", "picture"},
                 {"", "unstated"}};
    for (const auto &known : words)
        if (text == known.text)
            return known.word;
    return "\"" + text + "\"";
}

std::string unescaped(const std::string &text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The probe's lines: for each file, each way's reading.
using Readings = std::map<std::string, std::map<std::string, Reading>>;

Readings readingsOf(const std::string &output)
{
    Readings readings;
    std::istringstream lines(output);
    Reading *reading = nullptr;
    std::string file;
    int count = -1;
    int frameWidth = 0;
    // A refusal is all there is to a way that gave no picture.
    const auto closeWay = [&] {
        if (reading == nullptr)
            return;
        if (!reading->refusal.empty()) {
            std::vector<std::string> log = std::move(reading->log);
            *reading = Reading::refused(reading->refusal);
            reading->log = std::move(log);
        } else if (count != static_cast<int>(reading->frames.size()))
            reading->remarks.push_back("told " + std::to_string(count) + " frames");
    };
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        if (key == "file") {
            closeWay();
            reading = nullptr;
            file = value;
        } else if (key == "way") {
            closeWay();
            reading = &readings[file][value];
            count = -1;
        } else if (reading == nullptr) {
            continue;
        } else if (key == "format") {
            reading->format = value;
        } else if (key == "size") {
            std::istringstream(value) >> reading->width >> reading->height;
        } else if (key == "count") {
            count = std::stoi(value);
        } else if (key == "log") {
            // The plug-in's own category, Qt's are Qt's; how often it is
            // said is how often Qt asks.
            const std::string ours = "lumetta.imageformat ";
            const std::string line = unescaped(value.substr(ours.size()));
            if (value.starts_with(ours) &&
                std::find(reading->log.begin(), reading->log.end(), line) == reading->log.end())
                reading->log.push_back(line);
        } else if (key == "refused") {
            reading->refusal = "refused";
        } else if (key == "delay") {
            reading->delays.push_back(std::stoi(value));
        } else if (key == "frame") {
            std::istringstream words(value);
            int height = 0;
            std::string cells;
            words >> frameWidth >> height >> cells;
            if (reading->frames.empty() && reading->width == 0) {
                reading->width = frameWidth;
                reading->height = height;
            } else if (frameWidth != reading->width || height != reading->height) {
                reading->remarks.push_back("a frame of " + std::to_string(frameWidth) + "x" +
                                           std::to_string(height));
            }
            reading->frames.push_back(cells);
        } else if (key == "kind" || key == "network-code" || key == "text") {
            std::string &field = key == "kind"           ? reading->kind
                                 : key == "network-code" ? reading->networkCode
                                                         : reading->text;
            const std::string text = key == "kind" ? kindWord(value) : unescaped(value);
            if (reading->frames.size() == 1)
                field = text;
            else if (field != text)
                reading->remarks.push_back("frame " + std::to_string(reading->frames.size() - 1) +
                                           " has another " + key);
        }
    }
    closeWay();
    return readings;
}

// Whether the plug-in's log says why a file is refused: where Qt hands it the
// file, by the format its name gives or by its content. Content in no format
// of ours is said to be so only where Qt was told the format, and so has no
// other reader to try.
bool refusalLogged(const CorpusCase &c, const std::string &way)
{
    if (c.failure == "Unrecognised")
        return (way == kNamedBuffer || way == kSequential) && namedFormat(c.name);
    return (way != kUnnamedBuffer && namedFormat(c.name)) || readableWithoutAName(c.bytes);
}

Reading expectedBy(const CorpusCase &c, const std::string &way)
{
    const bool readable = !c.refused && (way != kUnnamedBuffer || readableWithoutAName(c.bytes));
    if (!readable) {
        // The plug-in says why, once, in the viewer's words.
        Reading refused = Reading::refused("refused");
        if (c.refused && refusalLogged(c, way))
            refused.log = {"warning: " + c.reason};
        return refused;
    }
    Reading expected = shownReading(c);
    if (way == kMovie) {
        expected.delays.assign(c.frames.size(), c.frames.size() > 1 ? 250 : 0);
        return expected;
    }
    // A reader given a format tells that one, whatever the content.
    expected.format = way == kNamedBuffer || way == kSequential
                          ? namedFormat(c.name).value_or(c.format)
                          : c.format;
    expected.kind = c.kind;
    expected.networkCode = c.networkCode;
    expected.text = c.text;
    return expected;
}

void expectQtReads(const std::string &qt, const std::string &probe, const std::string &plugins)
{
    std::vector<std::string> words;
    for (const CorpusCase &c : corpus()) {
        words.push_back(c.path);
        words.push_back(namedFormat(c.name).value_or("-"));
    }
    const TempDirectory dir;
    const ProgramRun run = ProgramRun::of(probe, dir.path(), words, {"QT_PLUGIN_PATH=" + plugins});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Readings readings = readingsOf(run.out);
    for (const CorpusCase &c : corpus()) {
        const auto ways = readings.find(c.path);
        if (ways == readings.end()) {
            ADD_FAILURE() << c.name << ": not read by the " << qt << " probe";
            continue;
        }
        for (const char *way : {kByName, kNamedBuffer, kUnnamedBuffer, kSequential, kMovie}) {
            const auto read = ways->second.find(way);
            expectReading(c, qt + " " + way, expectedBy(c, way),
                          read == ways->second.end() ? Reading::refused("not tried")
                                                     : read->second);
        }
    }
}

} // namespace

TEST(Corpus, Qt6ReadersAndQMovie)
{
    expectQtReads("Qt 6", LUMETTA_QT6_PROBE, LUMETTA_QT6_PLUGINS);
}

#ifdef LUMETTA_QT5_PROBE
TEST(Corpus, Qt5ReadersAndQMovie)
{
    expectQtReads("Qt 5", LUMETTA_QT5_PROBE, LUMETTA_QT5_PLUGINS);
}
#endif
