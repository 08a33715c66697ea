#include "FailureMessage.h"

#include "Translation.h"

namespace lumetta {
namespace {

// No-break spaces around "×": a size is never split across the message's
// lines.
std::string pictureDescription(const PictureShape &picture)
{
    const std::string width = std::to_string(picture.width);
    const std::string height = std::to_string(picture.height);
    if (picture.kind == PictureKind::StartUpLogo)
        // TRANSLATORS: why a picture is not shown, after "Cannot show "NAME": ";
        // %1$s × %2$s is its size in cells.
        return sentence("è un logo di accensione di %1$s\u00A0×\u00A0%2$s punti; questa finestra "
                        "mostra solo i loghi di operatore e di gruppo",
                        {width, height});
    // A logo manager's picture is the picture of a message, without its text.
    if (picture.format == PictureFormat::Npm)
        return sentence("è un messaggio con immagine di %1$s\u00A0×\u00A0%2$s punti; questa "
                        "finestra mostra solo i loghi di operatore e di gruppo",
                        {width, height});
    return sentence("è un'immagine da messaggio di %1$s\u00A0×\u00A0%2$s punti; questa finestra "
                    "mostra solo i loghi di operatore e di gruppo",
                    {width, height});
}

} // namespace

std::string failureReason(const Failure &failure)
{
    switch (failure.kind) {
    case FailureKind::IsAFolder:
        // TRANSLATORS: the reasons are clauses that end a sentence such as
        // "Cannot read the logo "NAME": REASON."
        return translated("è una cartella");
    case FailureKind::NotARegularFile:
        return translated("non è un file normale");
    case FailureKind::Empty:
        return translated("il file è vuoto");
    case FailureKind::IncompleteHeader:
        return translated("l'intestazione è incompleta");
    case FailureKind::ZeroSize:
        return translated("il logo ha larghezza o altezza zero");
    case FailureKind::NoThread:
        return translated("il sistema non può avviare un'altra lettura");
    case FailureKind::Truncated:
        return translated("il file è più corto dell'immagine che dichiara");
    case FailureKind::NoFrames:
        return translated("il file non contiene nessuna immagine");
    case FailureKind::NoStartUpPicture:
        return translated("manca il blocco NSLD con l'immagine");
    case FailureKind::Malformed:
        return translated("l'intestazione contiene valori non validi");
    case FailureKind::Unrecognised:
        return translated("il contenuto non è in nessun formato di logo conosciuto");
    case FailureKind::NotShownHere:
        return pictureDescription(failure.picture);
    case FailureKind::NoCellValue:
        return translated("nessuna cella del logo vale \"0\" o \"1\"");
    case FailureKind::NotFound:
    case FailureKind::NotAFolder:
    case FailureKind::System:
        break;
    }
    return systemErrorReason(failure.error, failure.subject);
}

std::string failureMessage(Action action, const Failure &failure, const NameDecoder &decode)
{
    const std::string name = decode(failure.path);
    const std::string reason = failureReason(failure);
    switch (action) {
    case Action::ReadLogo:
        // Read it was, but it is no logo to draw.
        if (failure.kind == FailureKind::NotShownHere)
            // TRANSLATORS: %1$s is the name of a file, folder or drive; %2$s
            // why the action failed, a clause such as "the file is empty".
            return sentence("Impossibile mostrare \"%1$s\": %2$s.", {name, reason});
        return sentence("Impossibile leggere il logo \"%1$s\": %2$s.", {name, reason});
    case Action::OpenDrive:
        return sentence("Impossibile aprire l'unità \"%1$s\": %2$s.", {name, reason});
    case Action::OpenFolder:
        return sentence("Impossibile aprire la cartella \"%1$s\": %2$s.", {name, reason});
    case Action::ReadFolder:
        break;
    }
    return sentence("Impossibile leggere la cartella \"%1$s\": %2$s.", {name, reason});
}

} // namespace lumetta
