#include "ConvertMessages.h"

#include "EscapedName.h"
#include "FailureMessage.h"

namespace lumetta {
namespace {

std::string quoted(const std::string &name)
{
    return "\"" + escapedName(name) + "\"";
}

// No-break spaces: a size is never split across lines.
std::string sizeText(PictureSize size)
{
    return std::to_string(size.width) + "\u00A0×\u00A0" + std::to_string(size.height);
}

} // namespace

std::string readFailureMessage(const SourceFailure &failure)
{
    switch (failure.reader) {
    case SourceFailure::Reader::Phone:
        return failureMessage(Action::ReadLogo, failure.failure,
                              [](std::string_view name) { return escapedName(name); });
    case SourceFailure::Reader::Qt:
        return "Impossibile leggere l'immagine " + quoted(failure.failure.path) +
               ": i suoi dati non sono validi o sono incompleti.";
    case SourceFailure::Reader::Neither:
        break;
    }
    return "Impossibile leggere " + quoted(failure.failure.path) +
           ": il contenuto non è né un logo né un'immagine di un formato conosciuto.";
}

std::string conversionFailureMessage(const std::string &input, const std::string &reason)
{
    return "Impossibile convertire " + quoted(input) + ": " + reason + ".";
}

std::string infoFailureMessage(const std::string &file, const std::string &reason)
{
    return "Impossibile descrivere " + quoted(file) + ": " + reason + ".";
}

std::string missingNamesNote(const std::string &path)
{
    return "Nota: i nomi delle reti non sono disponibili, perché " + quoted(path) +
           " non si può leggere; ogni rete è data dal suo codice.";
}

std::string tooLargeReason(PictureSize picture, std::string_view formatName, PictureSize largest)
{
    return "l'immagine è di " + sizeText(picture) + " punti e il formato " +
           std::string(formatName) + " ne tiene al più " + sizeText(largest) +
           " (--size la riduce)";
}

std::string tooManyFramesReason(std::size_t largest)
{
    return "ha più di " + std::to_string(largest) + " immagini e se ne convertono al più " +
           std::to_string(largest);
}

std::string missingFrameReason(std::size_t frame, std::size_t frameCount)
{
    return "non ha l'immagine " + std::to_string(frame + 1) + ": " +
           (frameCount == 1 ? std::string("ne ha una sola")
                            : "ne ha " + std::to_string(frameCount));
}

std::string tooLargeInputReason(std::size_t limit)
{
    return "il file è più grande di " + std::to_string(limit >> 20) + " MiB";
}

std::string droppedDelaysNote(const std::string &input, std::size_t frames)
{
    return "Nota: " + quoted(input) + " è un'animazione di " + std::to_string(frames) +
           " immagini; il formato NLM non ne conserva le durate.";
}

std::string summaryLine(std::size_t converted, std::size_t refused)
{
    return std::to_string(converted) +
           (converted == 1 ? " file convertito, " : " file convertiti, ") +
           std::to_string(refused) + (refused == 1 ? " rifiutato." : " rifiutati.");
}

} // namespace lumetta
