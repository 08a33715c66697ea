#include "Viewer.h"

#include "DirectoryPath.h"
#include "LogoLine.h"
#include "LogoPicture.h"
#include "PictureFile.h"
#include "PictureFormats.h"
#include "ZoomLayout.h"

#include <algorithm>
#include <array>
#include <span>

namespace lumetta {

Viewer::Viewer(PictureBox &picture) : Picture1(picture) {}

void Viewer::startUp()
{
    setZoomFactor(3);
    ColoreSfondo = kStartColoreSfondo;
    Colore1piano = kStartColore1piano;
}

void Viewer::setZoomFactor(int factor)
{
    const auto value = static_cast<std::int16_t>(std::clamp(factor, kMinZoom, kMaxZoom));
    if (value == VScroll1)
        return;
    VScroll1 = value;
    zoomChange();
}

void Viewer::zoomChange()
{
    const auto width = static_cast<float>(static_cast<std::int16_t>(
        VScroll1 * static_cast<std::int16_t>(layout::kPicture1PerZoom.width)));
    const auto height = static_cast<float>(static_cast<std::int16_t>(
        VScroll1 * static_cast<std::int16_t>(layout::kPicture1PerZoom.height)));
    const float formWidth =
        static_cast<float>(layout::kForm1Client.width + layout::kForm1BorderWidth);
    const float left = (formWidth - width) / 2.0f;
    // A fixed top: the picture must not creep down out of its frame.
    Picture1.setBounds(left, static_cast<float>(layout::kPicture1Top), width, height);
    clear();
    draw();
}

void Viewer::draw()
{
    zoom = VScroll1;
    Picture1.setPenWidth(zoom);
    // Handed over in one batch, in the order they are plotted.
    std::array<Dot, kLogoColumns * kLogoRows> dots;
    std::size_t count = 0;
    for (int r = 1; r <= kLogoRows; ++r) {
        for (int c = 1; c <= kLogoColumns; ++c) {
            Colour colour;
            switch (cellValue(Text1, c, r)) {
            case CellValue::Set:
                colour = Colore1piano;
                break;
            case CellValue::Clear:
                colour = ColoreSfondo;
                break;
            default:
                continue;
            }
            dots[count++] = {static_cast<float>(zoom * c - 1), static_cast<float>(zoom * r - 1),
                             colour};
        }
    }
    Picture1.plotDots(std::span(dots.data(), count));
}

void Viewer::clear()
{
    Picture1.clear();
}

Result<std::string> Viewer::readLogo(const std::string &directory, const std::string &fileName)
{
    Result<ShownLogo> read = readShownLogo(directory, fileName);
    if (!read.ok())
        return read.failure();
    return std::move(read.value().line);
}

Result<ShownLogo> Viewer::readShownLogo(const std::string &directory, const std::string &fileName)
{
    std::string path = joinPath(directory, fileName);
    Result<Picture> read = readPicture(path);
    if (!read.ok())
        return read.failure();
    Picture &picture = read.value();
    if (!windowDraws(picture.format, picture.kind))
        return Failure{FailureKind::NotShownHere,
                       Subject::File,
                       0,
                       std::move(path),
                       {picture.format, picture.kind, picture.width, picture.height}};
    Picture header{picture.format, picture.kind, picture.width, picture.height, picture.frameCount};
    header.networkCode = picture.networkCode;
    header.text = picture.text;
    return ShownLogo{pictureLogoLine(std::move(picture)), std::move(header)};
}

bool Viewer::isPictureFile(const std::string &path)
{
    const Result<Picture> read = readPicture(path);
    if (read.ok())
        return true;
    switch (read.failure().kind) {
    case FailureKind::IncompleteHeader:
    case FailureKind::ZeroSize:
    case FailureKind::Truncated:
    case FailureKind::NoFrames:
    case FailureKind::NoStartUpPicture:
    case FailureKind::Malformed:
        return true;
    default:
        return false;
    }
}

void Viewer::showLogo(std::string line)
{
    Text1 = std::move(line);
    draw();
}

} // namespace lumetta
