#include "FailureMessage.h"

#include "Failure.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using lumetta::Action;
using lumetta::Failure;
using lumetta::FailureKind;
using lumetta::Subject;

namespace {

std::string asBytes(std::string_view name)
{
    return std::string(name);
}

// Each byte is the character of the same number, as Latin-1 reads it.
std::string latin1ToUtf8(std::string_view bytes)
{
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

} // namespace

TEST(FailureMessage, EachKindAndActionReadsAsTheUserIsTold)
{
    struct Case
    {
        Action action;
        Failure failure;
        std::string message;
    };
    const Case cases[] = {
        {Action::ReadLogo,
         {FailureKind::Empty, Subject::File, 0, "/l/a.nol"},
         "Impossibile leggere il logo \"/l/a.nol\": il file è vuoto."},
        {Action::ReadLogo,
         {FailureKind::IsAFolder, Subject::File, 0, "/l/d.ngg"},
         "Impossibile leggere il logo \"/l/d.ngg\": è una cartella."},
        {Action::ReadLogo,
         {FailureKind::NotARegularFile, Subject::File, 0, "/l/x.nol"},
         "Impossibile leggere il logo \"/l/x.nol\": non è un file normale."},
        {Action::ReadLogo,
         {FailureKind::IncompleteHeader, Subject::File, 0, "/l/h.nol"},
         "Impossibile leggere il logo \"/l/h.nol\": l'intestazione è incompleta."},
        {Action::ReadLogo,
         {FailureKind::ZeroSize, Subject::File, 0, "/l/z.ngg"},
         "Impossibile leggere il logo \"/l/z.ngg\": il logo ha larghezza o altezza zero."},
        {Action::OpenFolder,
         {FailureKind::NoThread, Subject::Folder, 0, "/mnt/nfs"},
         "Impossibile aprire la cartella \"/mnt/nfs\": il sistema non può avviare un'altra "
         "lettura."},
        {Action::ReadLogo,
         {FailureKind::Truncated, Subject::File, 0, "/l/c.nlm"},
         "Impossibile leggere il logo \"/l/c.nlm\": il file è più corto dell'immagine che "
         "dichiara."},
        {Action::ReadLogo,
         {FailureKind::NoFrames, Subject::File, 0, "/l/f.nlm"},
         "Impossibile leggere il logo \"/l/f.nlm\": il file non contiene nessuna immagine."},
        {Action::ReadLogo,
         {FailureKind::NoStartUpPicture, Subject::File, 0, "/l/s.nsl"},
         "Impossibile leggere il logo \"/l/s.nsl\": manca il blocco NSLD con l'immagine."},
        {Action::ReadLogo,
         {FailureKind::Malformed, Subject::File, 0, "/l/m.otb"},
         "Impossibile leggere il logo \"/l/m.otb\": l'intestazione contiene valori non validi."},
        {Action::ReadLogo,
         {FailureKind::Unrecognised, Subject::File, 0, "/l/u.txt"},
         "Impossibile leggere il logo \"/l/u.txt\": il contenuto non è in nessun formato di logo "
         "conosciuto."},
        {Action::ReadLogo, lumetta::systemFailure(ENOENT, Subject::File, "/l/gone.nol"),
         "Impossibile leggere il logo \"/l/gone.nol\": il file non esiste."},
        {Action::ReadLogo, lumetta::systemFailure(EACCES, Subject::File, "/l/locked.nol"),
         "Impossibile leggere il logo \"/l/locked.nol\": accesso negato."},
        {Action::OpenFolder, lumetta::systemFailure(ENOENT, Subject::Folder, "/l/old"),
         "Impossibile aprire la cartella \"/l/old\": la cartella non esiste più."},
        {Action::OpenFolder, lumetta::systemFailure(ENOTDIR, Subject::Folder, "/l/a.nol"),
         "Impossibile aprire la cartella \"/l/a.nol\": non è una cartella."},
        {Action::ReadFolder, lumetta::systemFailure(EIO, Subject::Folder, "/mnt/usb"),
         "Impossibile leggere la cartella \"/mnt/usb\": errore di input/output."},
        {Action::OpenDrive, lumetta::systemFailure(ENOMEDIUM, Subject::Folder, "/media/cd"),
         "Impossibile aprire l'unità \"/media/cd\": l'unità non è pronta."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumetta::failureMessage(c.action, c.failure, asBytes), c.message);
}

TEST(FailureMessage, OnlyTheNameGoesThroughTheSystemsDecoding)
{
    // "café.nol" as a Latin-1 system names it; the reason's "è" is the
    // program's own UTF-8 and must not be decoded a second time.
    const Failure empty{FailureKind::Empty, Subject::File, 0, "caf\xE9.nol"};
    EXPECT_EQ(lumetta::failureMessage(Action::ReadLogo, empty, latin1ToUtf8),
              "Impossibile leggere il logo \"caf\xC3\xA9.nol\": il file \xC3\xA8 vuoto.");
}

TEST(FailureMessage, TheErrorsAViewerMeetsHaveAReasonOfTheirOwn)
{
    // The system's own text would be English under LANG=C.
    for (const int error : {EIO, ENOTCONN, EMFILE, ENFILE, ESTALE, ENODEV, ENXIO, EISDIR, ETIMEDOUT,
                            EACCES, ENAMETOOLONG, ELOOP}) {
        const std::string reason = lumetta::systemErrorReason(error, Subject::File);
        EXPECT_EQ(reason.find(std::strerror(error)), std::string::npos) << reason;
        EXPECT_FALSE(reason.empty());
    }
}

TEST(FailureKind, AGoneNameIsToldFromOneThatIsStillThere)
{
    EXPECT_TRUE(lumetta::isGone(lumetta::systemFailure(ENOENT, Subject::File, "a")));
    EXPECT_TRUE(lumetta::isGone(lumetta::systemFailure(ENOTDIR, Subject::File, "a")));
    EXPECT_FALSE(lumetta::isGone(lumetta::systemFailure(EACCES, Subject::File, "a")));
    EXPECT_FALSE(lumetta::isGone(lumetta::systemFailure(EIO, Subject::File, "a")));
    EXPECT_FALSE(lumetta::isGone({FailureKind::Empty, Subject::File, 0, "a"}));
    EXPECT_FALSE(lumetta::isGone({FailureKind::NotARegularFile, Subject::File, 0, "a"}));
}
