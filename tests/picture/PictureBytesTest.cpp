// The picture read from bytes in memory, as an image plug-in or a loader fed
// pieces reads it: what recognising a signature waits for, frames decoded one
// at a time, and every declared size checked before anything is decoded.
// The corpus's files, whole, cut and in pieces, are read in tests/corpus.

#include "PictureBytes.h"

#include "Drawing.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using lumetta::CellValue;
using lumetta::FailureKind;
using lumetta::MoreBytes;
using lumetta::Picture;
using lumetta::PictureFailure;
using lumetta::PictureFormat;
using lumetta::PictureHeader;
using lumetta::PictureKind;

namespace {

template <typename T> std::string whatIs(const lumetta::PictureParse<T> &parsed)
{
    if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed))
        return "more bytes: " + std::to_string(more->count);
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
        return "failure " + std::to_string(static_cast<int>(failure->kind));
    return "an answer";
}

template <typename T> FailureKind failureOf(const lumetta::PictureParse<T> &parsed)
{
    const PictureFailure *failure = std::get_if<PictureFailure>(&parsed);
    return failure ? failure->kind : FailureKind::System;
}

} // namespace

TEST(PictureBytes, OnlySignaturesAreRecognisedAndAPrefixOfOneWaits)
{
    const std::string form = "FORM" + bigEndian16(0);
    struct Row
    {
        const char *name;
        std::string bytes;
        // Before the end, then once it has ended.
        std::string cut;
        std::string whole;
    };
    const auto format = [](PictureFormat f) { return "format " + std::to_string(int(f)); };
    const std::string none = "failure " + std::to_string(int(FailureKind::Unrecognised));
    const Row rows[] = {
        {"nothing yet", "", "more bytes: 1", "failure " + std::to_string(int(FailureKind::Empty))},
        // N could begin NOL, NGG, NLM or NPM: the shortest tells first.
        {"N", "N", "more bytes: 4", none},
        {"NOL 00", std::string("NOL\0", 4), "more bytes: 6", none},
        {"NOL container", std::string("NOL\0\1\0", 6), format(PictureFormat::Nol),
         format(PictureFormat::Nol)},
        {"NGG container", std::string("NGG\0\1\0", 6), format(PictureFormat::Ngg),
         format(PictureFormat::Ngg)},
        {"NOL other version", std::string("NOL\0\2\0", 6), none, none},
        {"NLM", "NLM ", format(PictureFormat::Nlm), format(PictureFormat::Nlm)},
        {"NPM", std::string("NPM\0", 4), format(PictureFormat::Npm), format(PictureFormat::Npm)},
        {"NPM without its 00", "NPM ", none, none},
        // FORM's own header, then the first chunk's six bytes.
        {"FORM", "FORM", "more bytes: 12", none},
        {"NSLD first", form + "NSLD" + bigEndian16(504), format(PictureFormat::Nsl),
         format(PictureFormat::Nsl)},
        {"NSLD of no phone's size", form + "NSLD" + bigEndian16(10), format(PictureFormat::Nsl),
         format(PictureFormat::Nsl)},
        // VERS of 3 bytes ends at 15; the next chunk's header at 21.
        {"after VERS", form + chunk("VERS", "1.0"), "more bytes: 21", none},
        {"IFF picture",
         form + chunk("ILBM", "") + chunk("BMHD", "") + chunk("CMAP", "") + chunk("BODY", "") +
             chunk("ANNO", "") + chunk("AUTH", "") + chunk("NAME", "") + chunk("TEXT", ""),
         none, none},
        {"text logo", "NOL1010101", none, none},
        {"OTB", std::string("\0\x48\x0E\1", 4), none, none},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        for (const bool whole : {false, true}) {
            const auto recognised = lumetta::recognisePicture(row.bytes, whole);
            const PictureFormat *told = std::get_if<PictureFormat>(&recognised);
            EXPECT_EQ(told ? format(*told) : whatIs(recognised), whole ? row.whole : row.cut);
        }
    }
}

TEST(PictureBytes, TheLargestLogoManagerFileIsDecodedOneFrameAtATime)
{
    // 256 frames of 255 x 255: rows of 32 bytes, 8160 bytes a frame.
    std::vector<Drawing> drawings;
    for (unsigned f = 0; f < 256; ++f)
        drawings.push_back(Drawing::random(255, 255, 100 + f));
    const std::string bytes = nlm(0, drawings);
    ASSERT_EQ(bytes.size(), 10u + 256u * 8160u);

    const auto parsed = lumetta::readPictureHeader(bytes, true, PictureFormat::Nlm);
    ASSERT_TRUE(std::holds_alternative<PictureHeader>(parsed)) << whatIs(parsed);
    const PictureHeader &header = std::get<PictureHeader>(parsed);
    EXPECT_EQ(header.frameCount, 256u);
    EXPECT_EQ(header.width, 255);
    EXPECT_EQ(header.height, 255);
    EXPECT_EQ(header.length, 10u + 256u * 8160u);

    std::vector<CellValue> room(255 * 255);
    Picture one{PictureFormat::Nlm, PictureKind::OperatorLogo, 255, 255, 1};
    for (std::size_t f = 0; f < 256; ++f) {
        SCOPED_TRACE(f);
        ASSERT_TRUE(std::holds_alternative<lumetta::CellsWritten>(
            lumetta::decodePictureFrame(bytes, true, header, f, room)));
        one.cells = room;
        ASSERT_EQ(wrongCells(one, 0, drawings[f]), "");
    }

    // Before the end a frame needs only its own bytes; the last one waits
    // for its last byte.
    const std::string_view firstTwo = std::string_view(bytes).substr(0, 10 + 2 * 8160);
    EXPECT_TRUE(std::holds_alternative<lumetta::CellsWritten>(
        lumetta::decodePictureFrame(firstTwo, false, header, 1, room)));
    const auto last = lumetta::decodePictureFrame(
        std::string_view(bytes).substr(0, bytes.size() - 1), false, header, 255, room);
    EXPECT_EQ(whatIs(last), "more bytes: " + std::to_string(bytes.size()));
}

TEST(PictureBytes, DeclaredSizesLargerThanTheBytesAreRefusedBeforeAnyCellOnceTheInputEnds)
{
    const Drawing d = Drawing::random(20, 10, 41);
    const Drawing small = Drawing::random(12, 5, 42);
    const Drawing start = Drawing::random(84, 48, 43);
    std::string threeFrames = nlm(0, {d});
    threeFrames[6] = 2;
    std::string tallOtb = otb(small, true);
    tallOtb[2] = 6;
    struct Row
    {
        const char *name;
        std::string bytes;
        PictureFormat format;
        // Worked out from each layout's description.
        std::size_t length;
        FailureKind whole;
    };
    const Row rows[] = {
        // 10 + 3 frames x 3 bytes x 10 rows.
        {"three frames declared, one there", threeFrames, PictureFormat::Nlm, 100,
         FailureKind::Truncated},
        {"nlm header only", threeFrames.substr(0, 10), PictureFormat::Nlm, 100,
         FailureKind::NoFrames},
        // 6 + 2 + 5 + 2 bytes x 5 rows.
        {"npm cut", npm("ab", small).substr(0, 20), PictureFormat::Npm, 23, FailureKind::Truncated},
        // 4 + 2 bytes x 6 rows; 5 rows are there.
        {"otb a row taller", tallOtb, PictureFormat::Otb, 16, FailureKind::Truncated},
        // FORM 6, VERS 6 + 3, NSLD 6, then 504.
        {"nsl cut", nsl(start.columns(), chunk("VERS", "1.0")).substr(0, 400), PictureFormat::Nsl,
         525, FailureKind::Truncated},
        {"nsl without its columns", nsl(start.columns(), chunk("VERS", "1.0")).substr(0, 21),
         PictureFormat::Nsl, 525, FailureKind::NoFrames},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto early = lumetta::readPictureHeader(row.bytes, false, row.format);
        ASSERT_TRUE(std::holds_alternative<PictureHeader>(early)) << whatIs(early);
        const PictureHeader &header = std::get<PictureHeader>(early);
        EXPECT_EQ(header.length, row.length);
        EXPECT_EQ(failureOf(lumetta::readPictureHeader(row.bytes, true, row.format)), row.whole);

        std::vector<CellValue> room(header.cellsPerFrame(), CellValue::None);
        const std::size_t lastFrame = header.frameCount - 1;
        const auto waiting = lumetta::decodePictureFrame(row.bytes, false, header, lastFrame, room);
        EXPECT_EQ(whatIs(waiting), "more bytes: " + std::to_string(row.length));
        EXPECT_EQ(failureOf(lumetta::decodePictureFrame(row.bytes, true, header, 0, room)),
                  row.whole);
        EXPECT_EQ(failureOf(lumetta::pictureOfBytes(row.bytes, true, row.format)), row.whole);
        EXPECT_EQ(std::count(room.begin(), room.end(), CellValue::None),
                  static_cast<long>(room.size()))
            << "cells written for a picture that is not there";
    }
}
