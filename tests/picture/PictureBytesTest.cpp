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
        // Suites write none longer before the picture; an IFF file has its
        // type's letters where the size of one longer would be.
        {"after a chunk of 504 bytes",
         form + chunk("COMM", std::string(504, 'c')) + chunk("NSLD", std::string(504, '\0')),
         format(PictureFormat::Nsl), format(PictureFormat::Nsl)},
        {"after a chunk of 505 bytes",
         form + chunk("COMM", std::string(505, 'c')) + chunk("NSLD", std::string(504, '\0')), none,
         none},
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

// With no name at all, an over-the-air bitmap is told by its structure,
// which only the whole input shows: before the end, more bytes up to one past
// its padded reading, and never the format.
TEST(PictureBytes, WithNoNameAnOverTheAirBitmapIsToldByItsWholeLengthAlone)
{
    // 9 x 7: 4 + 7 x 2 = 18 bytes with its rows padded, 4 + 8 = 12 as a run.
    const std::string input = otb(Drawing::random(9, 7, 47), true) + '\0';
    ASSERT_EQ(input.size(), 19u);
    const auto format = [](PictureFormat f) { return "format " + std::to_string(int(f)); };
    const std::string none = "failure " + std::to_string(int(FailureKind::Unrecognised));
    for (std::size_t size = 0; size <= input.size(); ++size) {
        SCOPED_TRACE(std::to_string(size) + " bytes");
        const std::string_view bytes = std::string_view(input).substr(0, size);
        const std::string cut = size == 0   ? "more bytes: 1"
                                : size < 4  ? "more bytes: 4"
                                : size < 19 ? "more bytes: 19"
                                            : none;
        const std::string whole = size == 0 ? "failure " + std::to_string(int(FailureKind::Empty))
                                  : size == 12 || size == 18 ? format(PictureFormat::Otb)
                                                             : none;
        for (const bool ended : {false, true}) {
            const auto recognised = lumetta::recogniseUnnamedPicture(bytes, ended);
            const PictureFormat *told = std::get_if<PictureFormat>(&recognised);
            EXPECT_EQ(told ? format(*told) : whatIs(recognised), ended ? whole : cut);
        }
    }
    // Signatures are told as before, and nothing else waits for more.
    const auto signed_ = lumetta::recogniseUnnamedPicture("NLM ", false);
    ASSERT_TRUE(std::holds_alternative<PictureFormat>(signed_));
    EXPECT_EQ(std::get<PictureFormat>(signed_), PictureFormat::Nlm);
    EXPECT_EQ(whatIs(lumetta::recogniseUnnamedPicture(std::string("\1\x09\x07\1", 4), false)),
              none);
}

TEST(PictureBytes, AnInputsLengthAloneGivesTheRefusalOfThatManyBytes)
{
    // Each header as its first bytes give it; what follows is known only by
    // the input's length, as a program that reads one frame of a file knows
    // the file's size.
    const Drawing d = Drawing::random(20, 10, 44);
    const Drawing small = Drawing::random(12, 5, 45);
    std::string threeFrames = nlm(0, {d});
    threeFrames[6] = 2;
    struct Row
    {
        const char *name;
        std::string head;
        PictureFormat format;
        // Worked out from each layout's description: every length from 0
        // up to `ok` is refused, `ok` and longer ones are whole.
        std::size_t cellsAt, ok;
        // A shorter length each layout allows: an over-the-air bitmap
        // without row padding; 0 for none.
        std::size_t alsoOk = 0;
    };
    const Row rows[] = {
        // 10 + 3 frames x 3 bytes x 10 rows.
        {"nlm of three frames", threeFrames.substr(0, 10), PictureFormat::Nlm, 10, 100},
        // 10 + 256 frames x 32 bytes x 255 rows.
        {"nlm of 256 frames", std::string("NLM \1\0\xFF\xFF\xFF\1", 10), PictureFormat::Nlm, 10,
         10 + 256 * 32 * 255},
        // 4 + 2 bytes x 5 rows padded, 4 + 60 bits unpadded.
        {"otb", otb(small, true).substr(0, 4), PictureFormat::Otb, 4, 14, 12},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto parsed = lumetta::readPictureHeader(row.head, false, row.format);
        ASSERT_TRUE(std::holds_alternative<PictureHeader>(parsed)) << whatIs(parsed);
        const PictureHeader &header = std::get<PictureHeader>(parsed);
        for (const std::size_t length : {std::size_t{0}, row.cellsAt, row.cellsAt + 1, row.alsoOk,
                                         row.ok - 1, row.ok, row.ok + 1, std::size_t{1} << 40}) {
            SCOPED_TRACE(length);
            const std::optional<PictureFailure> refusal =
                lumetta::checkPictureLength(header, length);
            if (length >= row.ok || (row.alsoOk != 0 && length == row.alsoOk)) {
                EXPECT_FALSE(refusal.has_value()) << int(refusal->kind);
            } else {
                ASSERT_TRUE(refusal.has_value());
                EXPECT_EQ(refusal->kind,
                          length <= row.cellsAt ? FailureKind::NoFrames : FailureKind::Truncated);
            }
        }
    }

    // A logo line, and a logo container cut short, are pictures at any length.
    const Drawing full = Drawing::random(72, 14, 46);
    for (const std::string &head : {logoText(full), logoContainer(true, full).substr(0, 20)}) {
        const auto parsed = lumetta::readPictureHeader(head, false, PictureFormat::Nol);
        ASSERT_TRUE(std::holds_alternative<PictureHeader>(parsed)) << whatIs(parsed);
        for (const std::size_t length : {std::size_t{1}, std::size_t{20}, std::size_t{500}})
            EXPECT_FALSE(lumetta::checkPictureLength(std::get<PictureHeader>(parsed), length));
    }
}

TEST(PictureBytes, AContainerReadWholeHasAllItsCellsAtItsOwnSizeAndNothingAfterThem)
{
    // Wider and higher than the 72 x 14 the viewer shows, then other data,
    // as some suites write.
    const Drawing wide = Drawing::random(100, 20, 51);
    const std::string bytes = logoContainer(true, wide) + "data after the cells";
    const auto whole = lumetta::wholePictureOfBytes(bytes, true, PictureFormat::Nol);
    ASSERT_TRUE(std::holds_alternative<Picture>(whole)) << whatIs(whole);
    const Picture &picture = std::get<Picture>(whole);
    EXPECT_EQ(picture.kind, PictureKind::OperatorLogo);
    EXPECT_EQ(picture.networkCode, "244 05");
    ASSERT_EQ(picture.width, 100);
    ASSERT_EQ(picture.height, 20);
    ASSERT_EQ(picture.cells.size(), 2000u);
    EXPECT_EQ(wrongCells(picture, 0, wide), "");

    // 20 + 2000 bytes: one fewer is cut short; before the end, all of them
    // are awaited.
    const std::string cut = logoContainer(true, wide).substr(0, 2019);
    EXPECT_EQ(failureOf(lumetta::wholePictureOfBytes(cut, true, PictureFormat::Nol)),
              FailureKind::Truncated);
    EXPECT_EQ(whatIs(lumetta::wholePictureOfBytes(cut, false, PictureFormat::Nol)),
              "more bytes: 2020");
}
