#include "ConvertMessages.h"

#include "EscapedName.h"
#include "FailureMessage.h"
#include "Translation.h"

namespace lumetta {

std::string readFailureMessage(const SourceFailure &failure)
{
    const std::string name = escapedName(failure.failure.path);
    switch (failure.reader) {
    case SourceFailure::Reader::Phone:
        return failureMessage(Action::ReadLogo, failure.failure,
                              [](std::string_view path) { return escapedName(path); });
    case SourceFailure::Reader::Qt:
        // TRANSLATORS: %1$s is the name of a file.
        return sentence("Impossibile leggere l'immagine \"%1$s\": i suoi dati non sono validi o "
                        "sono incompleti.",
                        {name});
    case SourceFailure::Reader::Neither:
        break;
    }
    return sentence("Impossibile leggere \"%1$s\": il contenuto non è né un logo né un'immagine di "
                    "un formato conosciuto.",
                    {name});
}

std::string conversionFailureMessage(const std::string &input, const std::string &reason)
{
    // TRANSLATORS: %1$s is the name of a file; %2$s why it cannot be
    // converted, a clause such as "the file is empty".
    return sentence("Impossibile convertire \"%1$s\": %2$s.", {escapedName(input), reason});
}

std::string infoFailureMessage(const std::string &file, const std::string &reason)
{
    // TRANSLATORS: %1$s is the name of a file; %2$s why it cannot be
    // described, a clause such as "the file is empty".
    return sentence("Impossibile descrivere \"%1$s\": %2$s.", {escapedName(file), reason});
}

std::string missingNamesNote(const std::string &path)
{
    // TRANSLATORS: %1$s is the providers' database, a file's name.
    return sentence("Nota: i nomi delle reti non sono disponibili, perché \"%1$s\" non si può "
                    "leggere; ogni rete è data dal suo codice.",
                    {escapedName(path)});
}

std::string tooLargeReason(PictureSize picture, std::string_view formatName, PictureSize largest)
{
    // The phones' formats say the same of their own largest pictures.
    const std::string reason =
        sentence("l'immagine è di %1$s\u00A0×\u00A0%2$s punti e il formato %3$s ne tiene al più "
                 "%4$s\u00A0×\u00A0%5$s",
                 {std::to_string(picture.width), std::to_string(picture.height), formatName,
                  std::to_string(largest.width), std::to_string(largest.height)});
    return shrinkHint(reason);
}

std::string shrinkHint(const std::string &tooLarge)
{
    // TRANSLATORS: %1$s says that a picture is larger than its format
    // holds; the option --size makes it smaller.
    return sentence("%1$s (--size la riduce)", {tooLarge});
}

std::string tooManyFramesReason(std::size_t largest)
{
    // TRANSLATORS: both numbers are the same, the most frames converted.
    return sentencePlural("ha più di %1$s immagine e se ne converte al più %1$s",
                          "ha più di %1$s immagini e se ne convertono al più %1$s", largest,
                          {std::to_string(largest)});
}

std::string missingFrameReason(std::size_t frame, std::size_t frameCount)
{
    // TRANSLATORS: %1$s is the frame asked for with --frame, %2$s how many
    // frames the file has.
    return sentencePlural("non ha l'immagine %1$s: ne ha una sola",
                          "non ha l'immagine %1$s: ne ha %2$s", frameCount,
                          {std::to_string(frame + 1), std::to_string(frameCount)});
}

std::string tooLargeInputReason(std::size_t limit)
{
    return sentence("il file è più grande di %1$s MiB", {std::to_string(limit >> 20)});
}

std::string droppedDelaysNote(const std::string &input, std::size_t frames)
{
    return sentencePlural("Nota: \"%1$s\" è un'animazione di %2$s immagine; il formato NLM non ne "
                          "conserva le durate.",
                          "Nota: \"%1$s\" è un'animazione di %2$s immagini; il formato NLM non ne "
                          "conserva le durate.",
                          frames, {escapedName(input), std::to_string(frames)});
}

std::string summaryLine(std::size_t converted, std::size_t refused)
{
    const std::string convertedFiles = sentencePlural(
        "%1$s file convertito", "%1$s file convertiti", converted, {std::to_string(converted)});
    const std::string refusedFiles =
        sentencePlural("%1$s rifiutato", "%1$s rifiutati", refused, {std::to_string(refused)});
    // TRANSLATORS: the closing line of a conversion of several files:
    // "N files converted" and "M refused".
    return sentence("%1$s, %2$s.", {convertedFiles, refusedFiles});
}

} // namespace lumetta
