#include "PictureFile.h"

#include "FilePattern.h"
#include "FilePrefix.h"
#include "LogoFile.h"
#include "LogoPicture.h"
#include "NlmReader.h"
#include "NpmReader.h"
#include "NslReader.h"
#include "OtbReader.h"

#include <utility>

namespace lumetta {
namespace {

// The network code sits in the first ten bytes of an operator logo.
constexpr std::size_t kLogoHeadLength = 10;

bool named(const std::string &path, std::string_view pattern)
{
    return matchesPattern(path, pattern);
}

// Reads on as far as the parser asks, each time from the start: a file
// rewritten meanwhile is read whole again, never spliced.
Result<Picture> readWith(const std::string &path, std::string bytes, PictureParser parse)
{
    std::size_t asked = kFirstReadLength;
    for (;;) {
        PictureParse parsed = parse(bytes);
        if (Picture *picture = std::get_if<Picture>(&parsed))
            return std::move(*picture);
        if (Failure *failure = std::get_if<Failure>(&parsed)) {
            failure->path = path;
            return std::move(*failure);
        }
        const MoreBytes more = std::get<MoreBytes>(parsed);
        if (bytes.size() < asked)
            return Failure{more.ifShort, Subject::File, 0, path};
        Result<std::string> next = readFilePrefix(path, more.count);
        if (!next.ok())
            return next.failure();
        bytes = std::move(next.value());
        asked = more.count;
    }
}

Result<Picture> logoFile(const std::string &path, Result<std::string> prefix, PictureFormat format)
{
    const std::string head = prefix.value().substr(0, kLogoHeadLength);
    Result<std::string> line = readLogoLine(path, std::move(prefix));
    if (!line.ok())
        return line.failure();
    return logoPicture(std::move(line.value()), format, head);
}

} // namespace

Result<Picture> readPicture(const std::string &path)
{
    Result<std::string> prefix = readFilePrefix(path, kFirstReadLength);
    if (!prefix.ok())
        return prefix.failure();
    const std::string &bytes = prefix.value();
    if (bytes.empty())
        return Failure{FailureKind::Empty, Subject::File, 0, path};

    if (const LogoContainer *container = containerOf(bytes))
        return logoFile(path, std::move(prefix),
                        container == &kNolContainer ? PictureFormat::Nol : PictureFormat::Ngg);
    if (bytes.starts_with(kNlmSignature))
        return readWith(path, std::move(prefix.value()), parseNlm);
    if (bytes.starts_with(kNpmSignature))
        return readWith(path, std::move(prefix.value()), parseNpm);
    // FORM begins every IFF file: only an NSLD chunk makes it a start-up logo.
    if (bytes.starts_with(kNslSignature)) {
        Result<Picture> startUp = readWith(path, bytes, parseNsl);
        if (startUp.ok() || startUp.failure().kind != FailureKind::NoStartUpPicture ||
            named(path, "*.nsl"))
            return startUp;
    }
    if (named(path, "*.otb"))
        return readWith(path, std::move(prefix.value()), parseOtb);
    if (named(path, "*.nol"))
        return logoFile(path, std::move(prefix), PictureFormat::Nol);
    if (named(path, "*.ngg"))
        return logoFile(path, std::move(prefix), PictureFormat::Ngg);
    return Failure{FailureKind::Unrecognised, Subject::File, 0, path};
}

} // namespace lumetta
