#include "Conversion.h"

#include "ConvertMessages.h"
#include "FilePrefix.h"
#include "GifAnimation.h"
#include "ImageCells.h"
#include "OutputFailure.h"
#include "OutputFile.h"
#include "PictureFormats.h"
#include "PngThumbnail.h"
#include "SourcePicture.h"
#include "WriteFailureMessage.h"

#include <algorithm>
#include <cstdio>
#include <variant>

namespace lumetta {
namespace {

// GIF's and PNG's sides here, as the largest containers'.
constexpr PictureSize kLargestImage{65535, 65535};

std::string formatName(const OutputFormat &format)
{
    std::string name(format.key());
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(c - 'a' + 'A'); });
    return name;
}

// The frames OUTPUT takes, or why INPUT has not got them.
std::variant<std::vector<std::size_t>, std::string> framesTaken(const SourcePicture &source,
                                                                const ConvertArguments &arguments)
{
    const std::size_t count = source.picture.frameCount;
    if (arguments.frame) {
        if (*arguments.frame >= count)
            return missingFrameReason(*arguments.frame, count);
        return std::vector<std::size_t>{*arguments.frame};
    }
    if (!arguments.format.holdsFrames())
        return std::vector<std::size_t>{0};
    if (count > kLargestFrameCount)
        return tooManyFramesReason(kLargestFrameCount);
    std::vector<std::size_t> frames(count);
    for (std::size_t f = 0; f < count; ++f)
        frames[f] = f;
    return frames;
}

// The frames' cells, thresholded, fitted to --size and inverted as asked.
Picture cellsOf(const SourcePicture &source, const std::vector<std::size_t> &frames,
                const ConvertArguments &arguments)
{
    const Picture &in = source.picture;
    Picture out{in.format, in.kind, in.width, in.height, frames.size()};
    out.networkCode = in.networkCode;
    out.text = in.text;
    if (arguments.size) {
        out.width = arguments.size->width;
        out.height = arguments.size->height;
    }
    // One memset, where resize() would take the cells one at a time.
    out.cells.assign(out.cellsPerFrame() * frames.size(), CellValue::None);
    const Thresholding thresholding{arguments.threshold, arguments.dither};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto cells =
            std::span(out.cells).subspan(i * out.cellsPerFrame(), out.cellsPerFrame());
        if (!source.readByQt() && !arguments.size) {
            const auto frame = in.frame(frames[i]);
            std::copy(frame.begin(), frame.end(), cells.begin());
        } else {
            QImage image = source.readByQt() ? source.images[frames[i]]
                                             : cellsImage(in.frame(frames[i]), in.width, in.height);
            if (arguments.size)
                image = fittedImage(image, *arguments.size);
            imageCells(image, thresholding, cells);
        }
    }
    if (arguments.invert)
        for (CellValue &cell : out.cells)
            cell = cell == CellValue::Set     ? CellValue::Clear
                   : cell == CellValue::Clear ? CellValue::Set
                                              : CellValue::None;
    return out;
}

// The kind, network code and text the output format holds: from the options,
// else from INPUT.
void describeFor(Picture &picture, const ConvertArguments &arguments)
{
    if (arguments.format.type != OutputFormat::Type::Phone)
        return;
    const PictureFormat format = arguments.format.phone;
    if (arguments.kind)
        picture.kind = *arguments.kind;
    else if (format != PictureFormat::Nlm || picture.kind == PictureKind::Unstated)
        picture.kind = writtenKind(format);
    if (arguments.networkCode)
        picture.networkCode = *arguments.networkCode;
    if (arguments.text)
        picture.text = *arguments.text;
}

// What writes OUTPUT, or why the picture cannot be written in its format.
std::variant<StreamWriter, std::string> encoderOf(const Picture &picture,
                                                  const ConvertArguments &arguments)
{
    const OutputFormat &format = arguments.format;
    if (format.type != OutputFormat::Type::Phone) {
        if (picture.width > kLargestImage.width || picture.height > kLargestImage.height)
            return tooLargeReason({picture.width, picture.height}, formatName(format),
                                  kLargestImage);
        if (format.type == OutputFormat::Type::Png)
            return StreamWriter([&picture](std::FILE *file, int &error) {
                return writePngThumbnail(file, picture.frame(0), picture.width, picture.height, 1,
                                         error);
            });
        return StreamWriter([&picture](std::FILE *file, int &error) {
            return writeGifAnimation(file, picture, formatRow(PictureFormat::Nlm).frameDelayMs,
                                     error);
        });
    }
    const WriteOptions options{arguments.layout};
    auto written = writePicture(picture, format.phone, options);
    if (const WriteFailure *failure = std::get_if<WriteFailure>(&written)) {
        const std::string reason = writeFailureReason(*failure, picture, format.phone, options);
        return *failure == WriteFailure::TooLarge ? shrinkHint(reason) : reason;
    }
    return StreamWriter(
        [bytes = std::get<std::string>(std::move(written))](std::FILE *file, int &error) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                std::fflush(file) == 0)
                return true;
            error = errno;
            return false;
        });
}

} // namespace

ConversionOutcome convertFile(const std::string &input, const std::string &output,
                              const ConvertArguments &arguments)
{
    ConversionOutcome outcome;
    if (const std::optional<std::string> refused = outputRefusal(input, output, arguments.force)) {
        outcome.refusal = outputFailureMessage(output, *refused);
        return outcome;
    }
    Result<FilePrefix> prefix = readFilePrefix(input, kLargestInput + 1);
    if (!prefix.ok()) {
        outcome.refusal = readFailureMessage(SourceFailure{prefix.failure()});
        return outcome;
    }
    const std::string &bytes = prefix.value().bytes;
    if (bytes.size() > kLargestInput) {
        outcome.refusal = conversionFailureMessage(input, tooLargeInputReason(kLargestInput));
        return outcome;
    }

    const std::size_t framesRead = arguments.frame                  ? *arguments.frame + 1
                                   : arguments.format.holdsFrames() ? kLargestFrameCount + 1
                                                                    : 1;
    std::variant<SourcePicture, SourceFailure> read = sourceOfBytes(bytes, input, framesRead);
    if (const SourceFailure *failure = std::get_if<SourceFailure>(&read)) {
        outcome.refusal = readFailureMessage(*failure);
        return outcome;
    }
    const SourcePicture &source = std::get<SourcePicture>(read);
    auto frames = framesTaken(source, arguments);
    if (const std::string *reason = std::get_if<std::string>(&frames)) {
        outcome.refusal = conversionFailureMessage(input, *reason);
        return outcome;
    }
    Picture picture = cellsOf(source, std::get<std::vector<std::size_t>>(frames), arguments);
    describeFor(picture, arguments);
    auto encoder = encoderOf(picture, arguments);
    if (const std::string *reason = std::get_if<std::string>(&encoder)) {
        outcome.refusal = conversionFailureMessage(input, *reason);
        return outcome;
    }
    if (const std::optional<std::string> refused =
            writeOutput(output, arguments.force, std::get<StreamWriter>(encoder))) {
        outcome.refusal = outputFailureMessage(output, *refused);
        return outcome;
    }
    if (source.readByQt() && picture.frameCount > 1 &&
        arguments.format.type == OutputFormat::Type::Phone)
        outcome.notes.push_back(droppedDelaysNote(input, picture.frameCount));
    return outcome;
}

} // namespace lumetta
