#pragma once

#include "PictureBytes.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// A program handed a file's bytes in pieces, as a loader or an image plug-in
// is: it takes PictureBytes' three steps as far as the bytes let it, waits for
// as many as a step asks for, and takes them once more when the input ends.
// Whatever it answered before the end it keeps: an answer is never taken back.
class StepReader
{
public:
    explicit StepReader(std::optional<lumetta::PictureFormat> named) : named(named) {}

    void give(std::string_view piece)
    {
        bytes.append(piece);
        advance(false);
    }

    void end() { advance(true); }

    // The picture, the refusal, or nothing when the steps never finished.
    std::optional<lumetta::Picture> picture;
    std::optional<lumetta::PictureFailure> failure;
    // Asks for bytes it already had, or for more once the input has ended.
    std::vector<std::string> remarks;

private:
    // False, with awaited set, when the step must wait.
    template <typename T> bool settled(const lumetta::PictureParse<T> &step, bool whole)
    {
        if (const lumetta::MoreBytes *more = std::get_if<lumetta::MoreBytes>(&step)) {
            if (whole || more->count <= bytes.size())
                remarks.push_back("asked for " + std::to_string(more->count) + " bytes with " +
                                  std::to_string(bytes.size()) + (whole ? ", all of them," : "") +
                                  " in");
            awaited = more->count;
            return false;
        }
        if (const lumetta::PictureFailure *refused = std::get_if<lumetta::PictureFailure>(&step))
            failure = *refused;
        return true;
    }

    void advance(bool whole)
    {
        if (picture || failure || (!whole && bytes.size() < awaited))
            return;
        if (!format) {
            auto recognised = lumetta::recognisePicture(bytes, whole);
            if (!settled(recognised, whole))
                return;
            if (const auto *told = std::get_if<lumetta::PictureFormat>(&recognised)) {
                format = *told;
            } else if (failure->kind == lumetta::FailureKind::Unrecognised && named) {
                failure.reset();
                format = *named;
            } else {
                return;
            }
        }
        if (!header) {
            auto read = lumetta::readPictureHeader(bytes, whole, *format);
            if (!settled(read, whole) || failure)
                return;
            header = std::get<lumetta::PictureHeader>(read);
            building = lumetta::Picture{header->format, header->kind, header->width, header->height,
                                        header->frameCount};
            building.networkCode = header->networkCode;
            building.text = header->text;
            room.resize(header->cellsPerFrame());
        }
        while (frame < header->frameCount) {
            auto decoded = lumetta::decodePictureFrame(bytes, whole, *header, frame, room);
            if (!settled(decoded, whole) || failure)
                return;
            building.cells.insert(building.cells.end(), room.begin(), room.end());
            ++frame;
        }
        picture = std::move(building);
    }

    std::optional<lumetta::PictureFormat> named;
    std::string bytes;
    std::size_t awaited = 0;
    std::optional<lumetta::PictureFormat> format;
    std::optional<lumetta::PictureHeader> header;
    lumetta::Picture building{lumetta::PictureFormat::Nol, lumetta::PictureKind::Unstated, 0, 0, 0};
    std::vector<lumetta::CellValue> room;
    std::size_t frame = 0;
};
