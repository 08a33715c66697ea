#include "LogoFile.h"

#include "FilePrefix.h"
#include "LogoContainer.h"
#include "LogoLine.h"

namespace lumetta {

Result<std::string> readLogoLine(const std::string &path)
{
    return readLogoLine(path, readFilePrefix(path, kFirstReadLength));
}

Result<std::string> readLogoLine(const std::string &path, Result<std::string> prefix)
{
    if (prefix.ok()) {
        // A container wider than the grid keeps cells past the first read.
        const LogoContainer *container = containerOf(prefix.value());
        if (container && prefix.value().size() == kFirstReadLength) {
            const std::size_t needed = containerBytesNeeded(*container, prefix.value());
            if (needed > prefix.value().size())
                prefix = readFilePrefix(path, needed);
        }
    }
    if (!prefix.ok())
        return prefix;
    std::string &bytes = prefix.value();
    if (bytes.empty())
        return Failure{FailureKind::Empty, Subject::File, 0, path};

    if (const LogoContainer *container = containerOf(bytes)) {
        PictureParse<std::string> decoded = containerLine(*container, bytes);
        if (const PictureFailure *failure = std::get_if<PictureFailure>(&decoded))
            return pictureFailure(*failure, path);
        return std::move(std::get<std::string>(decoded));
    }
    // The second read may have found a file rewritten meanwhile. The line
    // is the start of the bytes read, so they are cut to it, not copied.
    bytes.resize(firstLine(std::string_view(bytes).substr(0, kLogoLineUsefulLength)).size());
    return prefix;
}

} // namespace lumetta
