// The corpus through the core's reads: the bytes held in memory, whole, cut
// at every byte and handed over in pieces to the three steps, and the file
// by its name, as the viewer, the thumbnailer and the tests' tools read it.

#include "CorpusCase.h"
#include "FailureMessage.h"
#include "PictureFile.h"
#include "Pieces.h"
#include "Reading.h"
#include "StepReader.h"
#include "Viewer.h"

#include <filesystem>
#include <gtest/gtest.h>

using lumetta::CellValue;
using lumetta::FailureKind;
using lumetta::Picture;
using lumetta::PictureFailure;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

// The manifest's words for the core's values, written out here.
const struct
{
    PictureFormat format;
    const char *key;
} kFormats[] = {{PictureFormat::Nol, "nol"}, {PictureFormat::Ngg, "ngg"},
                {PictureFormat::Nlm, "nlm"}, {PictureFormat::Nsl, "nsl"},
                {PictureFormat::Npm, "npm"}, {PictureFormat::Otb, "otb"}};

const struct
{
    PictureKind kind;
    const char *word;
} kKinds[] = {{PictureKind::Unstated, "unstated"},
              {PictureKind::OperatorLogo, "operator-logo"},
              {PictureKind::CallerGroupLogo, "caller-group-logo"},
              {PictureKind::StartUpLogo, "startup-logo"},
              {PictureKind::PictureImage, "picture"}};

const struct
{
    FailureKind kind;
    const char *name;
} kFailures[] = {{FailureKind::Empty, "Empty"},
                 {FailureKind::IncompleteHeader, "IncompleteHeader"},
                 {FailureKind::ZeroSize, "ZeroSize"},
                 {FailureKind::Truncated, "Truncated"},
                 {FailureKind::NoFrames, "NoFrames"},
                 {FailureKind::NoStartUpPicture, "NoStartUpPicture"},
                 {FailureKind::Malformed, "Malformed"},
                 {FailureKind::Unrecognised, "Unrecognised"},
                 {FailureKind::NoCellValue, "NoCellValue"}};

// The tests compare the core's values with the manifest as words, so a format missing from
// kFormats comes out as "?" instead of stopping the run.
std::string keyOf(PictureFormat format)
{
    for (const auto &known : kFormats)
        if (known.format == format)
            return known.key;
    return "?";
}

// An absent key equals none of the table's words, so it falls through to nullopt just as an
// unknown key does. That lets named() pass namedFormat's result straight in.
std::optional<PictureFormat> formatOfKey(const std::optional<std::string> &key)
{
    for (const auto &known : kFormats)
        if (key == known.key)
            return known.format;
    return std::nullopt;
}

std::string wordOf(PictureKind kind)
{
    for (const auto &known : kKinds)
        if (known.kind == kind)
            return known.word;
    return "?";
}

// A kind missing from the table comes out with its number, so a failed comparison still tells
// which value the core gave.
std::string nameOf(FailureKind kind)
{
    for (const auto &known : kFailures)
        if (known.kind == kind)
            return known.name;
    return "FailureKind " + std::to_string(static_cast<int>(kind));
}

// One letter for each cell in the span's order. Any value that is neither Set nor Clear becomes
// '-', so Set, Clear and a cell without value give "10-".
std::string cellsOf(std::span<const CellValue> cells)
{
    std::string letters;
    for (const CellValue cell : cells)
        letters += cell == CellValue::Set ? '1' : cell == CellValue::Clear ? '0' : '-';
    return letters;
}

// Puts a picture into the manifest's terms so that it can be compared with expectedRead. The text
// goes from Latin-1 to UTF-8 because the manifest's text is UTF-8. The remarks are left alone: a
// caller that has some adds them afterwards.
Reading readingOf(const Picture &picture)
{
    Reading reading;
    reading.format = keyOf(picture.format);
    reading.kind = wordOf(picture.kind);
    reading.width = picture.width;
    reading.height = picture.height;
    for (std::size_t f = 0; f < picture.frameCount; ++f)
        reading.frames.push_back(cellsOf(picture.frame(f)));
    reading.networkCode = picture.networkCode;
    reading.text = latin1ToUtf8(picture.text);
    return reading;
}

// A refusal of the bytes, by its kind and the reason the programs give.
Reading refusalOf(const PictureFailure &failure)
{
    // The form is the kind's name, a colon and the reason, as in "Truncated: ...". expectedRead
    // builds its refusals in the same form, so a change here must be made there too.
    return Reading::refused(nameOf(failure.kind) + ": " +
                            lumetta::failureReason(lumetta::pictureFailure(failure, {})));
}

Reading readingOf(const lumetta::PictureParse<Picture> &parsed)
{
    if (const Picture *picture = std::get_if<Picture>(&parsed))
        return readingOf(*picture);
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
        return refusalOf(*failure);
    // With neither a picture nor a failure, the parse asks for more bytes. That is worded as a
    // refusal, so a whole file that still asks for more differs from what was expected.
    return Reading::refused("more bytes: " +
                            std::to_string(std::get<lumetta::MoreBytes>(parsed).count));
}

// What the core reads of a case, a refusal worded as `refused` words it.
Reading expectedRead(const CorpusCase &c, const std::string &refused)
{
    // This must come before the test of c.refused, because such a case is marked refused as well.
    // The programs that show it refuse it, but the core's reads tested here are expected to give a
    // picture with all its cells blank.
    if (c.noCellValue()) {
        // Only a logo line can lack every value: 72 x 14 cells of a .nol or .ngg.
        const std::string format = namedFormat(c.name).value_or("?");
        // The manifest line of a refusal has no format, kind or size, so the format comes from the
        // file's suffix and the rest is fixed: 72 * 14 = 1008 cells, all '-'. The network code and
        // the text stay as a new Reading has them.
        Reading blank;
        blank.format = format;
        blank.kind = format == "nol" ? "operator-logo" : "caller-group-logo";
        blank.width = 72;
        blank.height = 14;
        blank.frames = {std::string(72 * 14, '-')};
        return blank;
    }
    // The caller supplies the reason's wording because pictureOfBytes gives the bare reason, while
    // the reads by file name wrap it in a whole sentence with the path.
    if (c.refused)
        return Reading::refused(c.failure + ": " + refused);
    Reading reading = shownReading(c);
    reading.format = c.format;
    reading.kind = c.kind;
    reading.networkCode = c.networkCode;
    reading.text = c.text;
    return reading;
}

// Names in messages as their bytes.
std::string asItIs(std::string_view name)
{
    return std::string(name);
}

std::optional<PictureFormat> named(const CorpusCase &c)
{
    return formatOfKey(namedFormat(c.name));
}

} // namespace

TEST(Corpus, PictureOfBytesWholeAndCutAtEveryByte)
{
    for (const CorpusCase &c : corpus()) {
        const Reading expected = expectedRead(c, c.reason);
        // The whole file is read first with the end marked as seen. The cuts below stop one byte
        // short of it, so the full length is not repeated there with the end unseen.
        expectReading(c, "pictureOfBytes", expected,
                      readingOf(lumetta::pictureOfBytes(c.bytes, true, named(c))));
        // Before the end only "more bytes", past what is there, or the answer
        // the whole file gives: never a wrong picture for a cut file.
        for (std::size_t n = 0; n < c.bytes.size(); ++n) {
            const auto cut =
                lumetta::pictureOfBytes(std::string_view(c.bytes).substr(0, n), false, named(c));
            const auto *more = std::get_if<lumetta::MoreBytes>(&cut);
            // With n = 10, asking for 14 bytes passes, while asking for 10 is a failure, since
            // those bytes were already given and a caller would wait for nothing. Any other
            // answer, a refusal included, has to equal that of the whole file.
            const std::string wrong =
                more ? more->count > n ? "" : "asks for " + std::to_string(more->count)
                     : differences(expected, readingOf(cut));
            if (!wrong.empty()) {
                ADD_FAILURE() << c.name << " through pictureOfBytes of its first " << n
                              << " bytes, the end not yet seen: " << wrong;
                // One failure is enough for a file: later cuts would mostly repeat it. This leaves
                // the loop over the cuts, and the next case is still tried.
                break;
            }
        }
    }
}

TEST(Corpus, TheThreeStepsFedInPieces)
{
    for (const CorpusCase &c : corpus()) {
        const Reading expected = expectedRead(c, c.reason);
        for (const Pieces &pieces : Pieces::of(c.bytes.size())) {
            // A new reader for each way of cutting, so that nothing kept from one run reaches the
            // next.
            StepReader reader(named(c));
            std::size_t at = 0;
            // The ends are offsets from the start of the file, not lengths: ends of 4 and 10 hand
            // over bytes 0 to 3 and then 4 to 9.
            for (const std::size_t end : pieces.ends) {
                reader.give(std::string_view(c.bytes).substr(at, end - at));
                at = end;
            }
            reader.end();
            // Steps that end with neither a picture nor a failure become a refusal of their own,
            // so a reader that stalls cannot pass for one that refused the file.
            Reading got = reader.picture   ? readingOf(*reader.picture)
                          : reader.failure ? refusalOf(*reader.failure)
                                           : Reading::refused("the steps never finished");
            // readingOf and refusalOf know nothing of the reader's remarks, so they are added here
            // before the comparison.
            got.remarks = reader.remarks;
            expectReading(c, "the three steps " + pieces.name, expected, got);
        }
    }
}

TEST(Corpus, ReadPictureByTheFilesName)
{
    for (const CorpusCase &c : corpus()) {
        const lumetta::Result<Picture> read = lumetta::readPicture(c.path);
        const Reading got =
            read.ok() ? readingOf(read.value())
                      : Reading::refused(nameOf(read.failure().kind) + ": " +
                                         lumetta::failureMessage(lumetta::Action::ReadLogo,
                                                                 read.failure(), asItIs));
        // The expected sentence is built from the same c.path that was given to readPicture, and
        // asItIs leaves the name's bytes unchanged, so the two messages can be equal byte for
        // byte.
        expectReading(
            c, "readPicture",
            expectedRead(c, "Impossibile leggere il logo \"" + c.path + "\": " + c.reason + "."),
            got);
    }
}

// The thumbnailer's read: the first frame alone, every refusal the same.
TEST(Corpus, ReadFirstFrameByTheFilesName)
{
    for (const CorpusCase &c : corpus()) {
        const lumetta::Result<Picture> read = lumetta::readFirstFrame(c.path);
        const Reading got =
            read.ok() ? readingOf(read.value())
                      : Reading::refused(nameOf(read.failure().kind) + ": " +
                                         lumetta::failureMessage(lumetta::Action::ReadLogo,
                                                                 read.failure(), asItIs));
        Reading expected =
            expectedRead(c, "Impossibile leggere il logo \"" + c.path + "\": " + c.reason + ".");
        // Cut down only, never filled up: a refusal without frames would gain an empty one from
        // resize(1) and no longer match.
        if (expected.frames.size() > 1)
            expected.frames.resize(1);
        expectReading(c, "readFirstFrame", expected, got);
    }
}

// The window's own read of a .nol or .ngg file: the line it draws, whose
// cells are the picture's.
TEST(Corpus, TheWindowsReadOfEveryLogo)
{
    for (const CorpusCase &c : corpus()) {
        const std::optional<std::string> format = namedFormat(c.name);
        // A file that is read must also hold the format its suffix names: a .nol that the manifest
        // gives as ngg is skipped. Refused files are kept whatever they hold, since their manifest
        // line states no format.
        if ((format != "nol" && format != "ngg") || (!c.refused && c.format != format))
            continue;
        Reading expected =
            expectedRead(c, "Impossibile leggere il logo \"" + c.path + "\": " + c.reason + ".");
        // The drawn line tells cells alone, so what it cannot tell is emptied on the expected
        // side, to match the fields left unset in the new Reading below.
        expected.format = expected.kind = expected.networkCode = expected.text = "";
        const std::filesystem::path path(c.path);
        // The folder and the file's name go in apart, yet the refusal expected above names the
        // whole path.
        const lumetta::Result<std::string> line =
            lumetta::Viewer::readLogo(path.parent_path().string(), path.filename().string());
        Reading got;
        if (line.ok()) {
            got.width = lumetta::kLogoColumns;
            got.height = lumetta::kLogoRows;
            std::string cells;
            for (int r = 1; r <= lumetta::kLogoRows; ++r)
                for (int col = 1; col <= lumetta::kLogoColumns; ++col) {
                    // cellValue takes the column before the row, both counted from 1. The row is
                    // the outer loop, so the letters come out row by row as in the manifest's
                    // frames.
                    const CellValue cell = lumetta::cellValue(line.value(), col, r);
                    cells += cell == CellValue::Set ? '1' : cell == CellValue::Clear ? '0' : '-';
                }
            got.frames = {cells};
        } else {
            got.refusal =
                nameOf(line.failure().kind) + ": " +
                lumetta::failureMessage(lumetta::Action::ReadLogo, line.failure(), asItIs);
        }
        expectReading(c, "Viewer::readLogo", expected, got);
    }
}
