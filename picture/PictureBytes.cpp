/*
 * Takes the leading bytes of an input through three steps: the format is settled, from the
 * signature or a name given by the caller, then the header is parsed by that format's reader, then
 * cells are unpacked at offsets the header gives. No state is kept between calls, so each call
 * starts again from the first byte. Readers report MoreBytes with the failure to give if the input
 * ends there, and the steps here turn one into the other once `whole` is true. One length check,
 * shared by the header step, the frame step and checkPictureLength, makes their refusals agree.
 */
#include "PictureBytes.h"

#include "LogoContainer.h"
#include "LogoPicture.h"
#include "NlmReader.h"
#include "NpmReader.h"
#include "NslReader.h"
#include "OtbReader.h"
#include "PackedCells.h"

#include <algorithm>
#include <utility>

namespace lumetta {
namespace {

struct Signature
{
    PictureFormat format;
    std::string_view bytes;
};

constexpr Signature kSignatures[] = {
    {PictureFormat::Nol, kNolContainer.signature}, {PictureFormat::Ngg, kNggContainer.signature},
    {PictureFormat::Nlm, kNlmSignature},           {PictureFormat::Npm, kNpmSignature},
    {PictureFormat::Nsl, kNslSignature},
};

// Bytes the input ends with are all it will ever hold: what was still
// awaited is missing.
template <typename T> PictureParse<T> settled(PictureParse<T> parsed, bool whole)
{
    // Only a pending request is changed, and only at the end of input; answers and failures pass
    // through as they are.
    if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed); more && whole)
        return PictureFailure{more->ifShort};
    return parsed;
}

// The Failure or MoreBytes of a step that gave no answer, as another step's.
template <typename To, typename From> PictureParse<To> passedOn(PictureParse<From> &&parsed)
{
    // `parsed` must not hold an answer: with neither a failure nor a request in it, the std::get
    // below would throw.
    if (PictureFailure *failure = std::get_if<PictureFailure>(&parsed))
        return std::move(*failure);
    return std::get<MoreBytes>(parsed);
}

// True only for a strict prefix, so a complete signature is left to the caller's starts_with.
// Empty bytes are a prefix of any signature, which is why the public steps deal with empty input
// first.
bool couldBecome(std::string_view bytes, std::string_view signature)
{
    return bytes.size() < signature.size() && signature.starts_with(bytes);
}

// The format may come from a name rather than from the bytes, so the signature is checked here
// before `parse`, which may then rely on it.
PictureParse<PictureHeader> signedHeader(std::string_view bytes, std::string_view signature,
                                         PictureParse<PictureHeader> (*parse)(std::string_view))
{
    if (bytes.starts_with(signature))
        return parse(bytes);
    if (couldBecome(bytes, signature))
        return MoreBytes{signature.size(), FailureKind::Unrecognised};
    return PictureFailure{FailureKind::Unrecognised};
}

PictureParse<PictureHeader> headerOf(std::string_view bytes, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Nol:
    case PictureFormat::Ngg:
        return logoHeader(bytes, format);
    case PictureFormat::Nlm:
        return signedHeader(bytes, kNlmSignature, parseNlmHeader);
    case PictureFormat::Nsl:
        return signedHeader(bytes, kNslSignature, parseNslHeader);
    case PictureFormat::Npm:
        return signedHeader(bytes, kNpmSignature, parseNpmHeader);
    case PictureFormat::Otb:
        break;
    }
    return parseOtbHeader(bytes);
}

// A 10 x 3 bitmap with its cells at 4 takes 4 + 2 x 3 = 10 bytes padded, but 4 + 4 = 8 as one run
// of 30 bits. Exactly 8 is accepted; 9 fits neither reading and counts as cut short.
bool endsAsRun(std::uint64_t length, const PictureHeader &header)
{
    return header.layout == CellLayout::PaddedRowsOrRun &&
           length == header.cellsAt + runBytes(header.width, header.height);
}

// Why input that has ended does not hold the picture its header declares.
std::optional<FailureKind> shortOf(std::uint64_t length, const PictureHeader &header)
{
    // A logo line is exempt, since its header's length is not held against the input; logoLineOf
    // judges those bytes when the line is taken.
    if (header.layout == CellLayout::LogoLine || length >= header.length ||
        endsAsRun(length, header))
        return std::nullopt;
    // Input that stops at or before the first cell has no frames at all; one byte further and it
    // is a picture cut short.
    return length <= header.cellsAt ? FailureKind::NoFrames : FailureKind::Truncated;
}

} // namespace

PictureParse<PictureFormat> recognisePicture(std::string_view bytes, bool whole)
{
    if (bytes.empty())
        return settled<PictureFormat>(MoreBytes{1, FailureKind::Empty}, whole);
    // 0 means that nothing is awaited; a real request is at least 1.
    std::size_t awaited = 0;
    const auto await = [&](std::size_t count) {
        // The smallest request wins, so that the caller is asked again as soon as one candidate
        // can be decided: after a lone "N", the four bytes of NLM or NPM rather than the six of a
        // NOL container.
        awaited = awaited == 0 ? count : std::min(awaited, count);
    };
    for (const Signature &signature : kSignatures) {
        if (couldBecome(bytes, signature.bytes)) {
            await(signature.bytes.size());
        } else if (bytes.starts_with(signature.bytes)) {
            if (signature.format != PictureFormat::Nsl)
                return signature.format;
            // An NSLD makes it a start-up logo, even one of a size no phone has.
            const PictureParse<PictureHeader> startUp = parseNslHeader(bytes);
            // Only the count is kept. If the input ends here, the failure is Unrecognised, not the
            // one the parser attached, because no NSLD has been seen yet.
            if (const MoreBytes *more = std::get_if<MoreBytes>(&startUp))
                await(more->count);
            else if (!std::holds_alternative<PictureFailure>(startUp) ||
                     std::get<PictureFailure>(startUp).kind != FailureKind::NoStartUpPicture)
                return PictureFormat::Nsl;
        }
    }
    // Reached with a request pending only if no signature has matched in full, or if FORM still
    // waits for its NSLD.
    if (awaited != 0)
        return settled<PictureFormat>(MoreBytes{awaited, FailureKind::Unrecognised}, whole);
    return PictureFailure{FailureKind::Unrecognised};
}

PictureParse<PictureFormat> recogniseUnnamedPicture(std::string_view bytes, bool whole)
{
    PictureParse<PictureFormat> recognised = recognisePicture(bytes, whole);
    const PictureFailure *failure = std::get_if<PictureFailure>(&recognised);
    // Only a leading 00 could begin a bitmap: any other input is settled
    // without another byte.
    if (!failure || failure->kind != FailureKind::Unrecognised || bytes.empty() || bytes[0] != 0)
        return recognised;
    // The first byte is 00 here, so this is the four-byte header with sides of one byte each.
    const PictureParse<PictureHeader> parsed = parseOtbHeader(bytes);
    if (const MoreBytes *more = std::get_if<MoreBytes>(&parsed))
        return settled<PictureFormat>(MoreBytes{more->count, FailureKind::Unrecognised}, whole);
    const PictureHeader *header = std::get_if<PictureHeader>(&parsed);
    if (!header || bytes.size() > header->length)
        return PictureFailure{FailureKind::Unrecognised};
    // The length is the evidence, so it must be final: an 84 x 48 bitmap is accepted at 508 bytes
    // (run) or 532 (padded). Before the end, even 532 bytes are not enough, and 533 are asked for.
    if (whole)
        return isOtbByStructure(bytes) ? PictureParse<PictureFormat>(PictureFormat::Otb)
                                       : PictureFailure{FailureKind::Unrecognised};
    // The padded reading is the longer: a byte past it rules both out.
    return MoreBytes{header->length + 1, FailureKind::Unrecognised};
}

PictureParse<PictureHeader> readPictureHeader(std::string_view bytes, bool whole,
                                              PictureFormat format)
{
    if (bytes.empty())
        return settled<PictureHeader>(MoreBytes{1, FailureKind::Empty}, whole);
    PictureParse<PictureHeader> parsed = settled(headerOf(bytes, format), whole);
    // The length is checked only at the end of input; before that, a header is given even if its
    // cells are still to come.
    if (const PictureHeader *header = std::get_if<PictureHeader>(&parsed); header && whole)
        if (const std::optional<FailureKind> fault = shortOf(bytes.size(), *header))
            return PictureFailure{*fault};
    return parsed;
}

PictureParse<CellsWritten> decodePictureFrame(std::string_view bytes, bool whole,
                                              const PictureHeader &header, std::size_t frame,
                                              std::span<CellValue> cells)
{
    // The line is taken from the bytes again on each call; the header's offsets play no part in
    // this layout.
    if (header.layout == CellLayout::LogoLine) {
        PictureParse<std::string> line = logoLineOf(bytes, whole);
        if (!std::holds_alternative<std::string>(line))
            return passedOn<CellsWritten>(std::move(line));
        logoCells(std::get<std::string>(line), cells);
        return CellsWritten{};
    }
    // Once the input has ended, a frame of a picture it cuts short is none.
    if (whole)
        if (const std::optional<FailureKind> fault = shortOf(bytes.size(), header))
            return PictureFailure{*fault};
    // Frames lie end to end without gaps: with a frameLength of 504, frame 2 starts 1008 bytes
    // after cellsAt.
    const std::size_t at = header.cellsAt + frame * header.frameLength;
    const std::size_t end = at + header.frameLength;
    // For the 10 x 3 bitmap in 8 bytes, `end` is 10, so it comes here. Its rows start at bits 0,
    // 10 and 20, hence a row step of the width itself, not of whole bytes.
    if (bytes.size() < end) {
        if (!whole)
            return MoreBytes{end, FailureKind::Truncated};
        // shortOf leaves only an over-the-air bitmap without row padding.
        unpackRows(bytes.substr(at), header.width, header.height,
                   static_cast<std::size_t>(header.width), cells.data());
        return CellsWritten{};
    }
    const std::string_view bits = bytes.substr(at, header.frameLength);
    // The row step is in bits: a width of 10 gives 2 bytes, so 16. Passing the width here would
    // shift each row after the first.
    if (header.layout == CellLayout::Columns)
        unpackColumns(bits, header.width, header.height, cells.data());
    else
        unpackRows(bits, header.width, header.height, paddedRowBytes(header.width) * 8,
                   cells.data());
    return CellsWritten{};
}

std::optional<PictureFailure> checkPictureLength(const PictureHeader &header, std::uint64_t length)
{
    if (const std::optional<FailureKind> fault = shortOf(length, header))
        return PictureFailure{*fault};
    return std::nullopt;
}

PictureParse<PictureFormat> formatOfBytes(std::string_view bytes, bool whole,
                                          std::optional<PictureFormat> named)
{
    PictureParse<PictureFormat> recognised = recognisePicture(bytes, whole);
    // The name gives way to a signature, and is used only once signatures are ruled out: MoreBytes
    // and Empty are returned as they are, even when a name is given.
    if (const PictureFailure *failure = std::get_if<PictureFailure>(&recognised);
        failure && failure->kind == FailureKind::Unrecognised && named)
        return *named;
    return recognised;
}

PictureParse<Picture> pictureOfBytes(std::string_view bytes, bool whole,
                                     std::optional<PictureFormat> named)
{
    PictureParse<PictureFormat> recognised = formatOfBytes(bytes, whole, named);
    if (!std::holds_alternative<PictureFormat>(recognised))
        return passedOn<Picture>(std::move(recognised));
    const PictureFormat format = std::get<PictureFormat>(recognised);

    PictureParse<PictureHeader> parsed = readPictureHeader(bytes, whole, format);
    if (!std::holds_alternative<PictureHeader>(parsed))
        return passedOn<Picture>(std::move(parsed));
    // Not const, so that the strings can be moved out below. The header is still used for decoding
    // afterwards, which reads only its layout, sizes and offsets.
    PictureHeader &header = std::get<PictureHeader>(parsed);
    // Every frame is asked for at once, before any room is taken for them.
    if (!whole && bytes.size() < header.length && header.layout != CellLayout::LogoLine)
        return MoreBytes{header.length, FailureKind::Truncated};

    Picture picture{header.format, header.kind, header.width, header.height, header.frameCount};
    picture.networkCode = std::move(header.networkCode);
    picture.text = std::move(header.text);
    const std::size_t perFrame = header.cellsPerFrame();
    if (header.layout == CellLayout::LogoLine) {
        // Taken here rather than through decodePictureFrame, because the picture keeps the line as
        // well as its cells.
        PictureParse<std::string> line = logoLineOf(bytes, whole);
        if (!std::holds_alternative<std::string>(line))
            return passedOn<Picture>(std::move(line));
        picture.logoLine = std::move(std::get<std::string>(line));
        picture.cells.assign(perFrame, CellValue::None);
        logoCells(picture.logoLine, picture.cells);
        return picture;
    }
    // Every cell is written by its frame's decoding. Made by assign(), one
    // memset: resize() value-initialises the cells one at a time (GCC 12 at
    // -O2), 20,000 instructions for a start-up logo's 4,032.
    picture.cells.assign(perFrame * header.frameCount, CellValue::None);
    // A frame that fails or asks for more bytes discards the whole picture; no partly decoded one
    // is returned.
    for (std::size_t f = 0; f < header.frameCount; ++f) {
        const std::span<CellValue> frame = std::span(picture.cells).subspan(f * perFrame, perFrame);
        PictureParse<CellsWritten> decoded = decodePictureFrame(bytes, whole, header, f, frame);
        if (!std::holds_alternative<CellsWritten>(decoded))
            return passedOn<Picture>(std::move(decoded));
    }
    return picture;
}

PictureParse<Picture> wholePictureOfBytes(std::string_view bytes, bool whole,
                                          std::optional<PictureFormat> named)
{
    // `named` has no say once a container is found; other input, such as a NOL or NGG in the text
    // layout, goes the usual way.
    if (containerOf(bytes) != nullptr)
        return containerPicture(bytes, whole);
    return pictureOfBytes(bytes, whole, named);
}

} // namespace lumetta
