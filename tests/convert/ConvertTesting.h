#pragma once

#include "Picture.h"
#include "PictureBytes.h"
#include "PictureFormats.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <QImage>
#include <QImageReader>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <variant>
#include <vector>

// What the command's tests share: a run in a folder, the files a folder
// holds, and pictures read back by the picture library or by Qt.

inline ProgramRun convert(const TempDirectory &dir, const std::vector<std::string> &arguments)
{
    return ProgramRun::of(LUMETTA_CONVERT_PROGRAM, dir.path(), arguments);
}

// The names in a folder, with what each holds.
inline std::set<std::pair<std::string, std::string>>
folderContents(const std::filesystem::path &folder)
{
    std::set<std::pair<std::string, std::string>> contents;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        contents.emplace(entry.path().filename().string(),
                         entry.is_regular_file() ? ProgramRun::contents(entry.path()) : "(other)");
    return contents;
}

// A file of the phones' formats as the picture library reads it, a NOL or
// NGG container at its own size.
inline lumetta::Picture readPhoneFile(const std::filesystem::path &file)
{
    const std::string bytes = ProgramRun::contents(file);
    auto parsed =
        lumetta::wholePictureOfBytes(bytes, true, lumetta::formatOfName(file.filename().string()));
    if (!std::holds_alternative<lumetta::Picture>(parsed)) {
        ADD_FAILURE() << file << " is not read back";
        return lumetta::Picture{lumetta::PictureFormat::Nol, lumetta::PictureKind::Unstated, 0, 0,
                                0};
    }
    return std::get<lumetta::Picture>(std::move(parsed));
}

// Every frame of a PNG or GIF as Qt reads it, in 32-bit ARGB.
inline std::vector<QImage> readImageFrames(const std::filesystem::path &file)
{
    QImageReader reader(QString::fromStdString(file.string()));
    std::vector<QImage> frames;
    QImage frame;
    while (reader.read(&frame)) {
        frames.push_back(frame.convertToFormat(QImage::Format_ARGB32));
        if (!reader.supportsAnimation())
            break;
    }
    return frames;
}

// A pixel's cell as the formats' programs colour them: black set, green
// clear, transparent none.
inline lumetta::CellValue cellOfPixel(QRgb pixel)
{
    if (qAlpha(pixel) == 0)
        return lumetta::CellValue::None;
    if (pixel == qRgb(0, 0, 0))
        return lumetta::CellValue::Set;
    if (pixel == qRgb(0, 255, 0))
        return lumetta::CellValue::Clear;
    ADD_FAILURE() << "a pixel of another colour: " << std::hex << pixel;
    return lumetta::CellValue::None;
}

inline std::vector<lumetta::CellValue> cellsOfImage(const QImage &image)
{
    std::vector<lumetta::CellValue> cells;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            cells.push_back(cellOfPixel(image.pixel(x, y)));
    return cells;
}
