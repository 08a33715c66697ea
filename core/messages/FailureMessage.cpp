#include "FailureMessage.h"

namespace lumetta {
namespace {

std::string pictureDescription(const PictureShape &picture)
{
    // A logo manager's picture is the picture of a message, without its text.
    const char *what = picture.kind == PictureKind::StartUpLogo ? "un logo di accensione"
                       : picture.format == PictureFormat::Npm   ? "un messaggio con immagine"
                                                                : "un'immagine da messaggio";
    // No-break spaces: a size is never split across the message's lines.
    return std::string("è ") + what + " di " + std::to_string(picture.width) + "\u00A0×\u00A0" +
           std::to_string(picture.height) +
           " punti; questa finestra mostra solo i loghi di operatore e di gruppo";
}

} // namespace

std::string failureReason(const Failure &failure)
{
    switch (failure.kind) {
    case FailureKind::IsAFolder:
        return "è una cartella";
    case FailureKind::NotARegularFile:
        return "non è un file normale";
    case FailureKind::Empty:
        return "il file è vuoto";
    case FailureKind::IncompleteHeader:
        return "l'intestazione è incompleta";
    case FailureKind::ZeroSize:
        return "il logo ha larghezza o altezza zero";
    case FailureKind::NoThread:
        return "il sistema non può avviare un'altra lettura";
    case FailureKind::Truncated:
        return "il file è più corto dell'immagine che dichiara";
    case FailureKind::NoFrames:
        return "il file non contiene nessuna immagine";
    case FailureKind::NoStartUpPicture:
        return "manca il blocco NSLD con l'immagine";
    case FailureKind::Malformed:
        return "l'intestazione contiene valori non validi";
    case FailureKind::Unrecognised:
        return "il contenuto non è in nessun formato di logo conosciuto";
    case FailureKind::NotShownHere:
        return pictureDescription(failure.picture);
    case FailureKind::NoCellValue:
        return "nessuna cella del logo vale \"0\" o \"1\"";
    case FailureKind::NotFound:
    case FailureKind::NotAFolder:
    case FailureKind::System:
        break;
    }
    return systemErrorReason(failure.error, failure.subject);
}

std::string failureMessage(Action action, const Failure &failure, const NameDecoder &decode)
{
    const char *opening = "";
    switch (action) {
    case Action::ReadLogo:
        // Read it was, but it is no logo to draw.
        opening = failure.kind == FailureKind::NotShownHere ? "Impossibile mostrare \""
                                                            : "Impossibile leggere il logo \"";
        break;
    case Action::OpenDrive:
        opening = "Impossibile aprire l'unità \"";
        break;
    case Action::OpenFolder:
        opening = "Impossibile aprire la cartella \"";
        break;
    case Action::ReadFolder:
        opening = "Impossibile leggere la cartella \"";
        break;
    }
    return opening + decode(failure.path) + "\": " + failureReason(failure) + ".";
}

} // namespace lumetta
