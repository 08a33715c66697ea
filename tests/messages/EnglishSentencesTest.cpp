/*
 * Binds the built catalogue in two English locales and compares whole messages with the expected
 * sentences. The source sentences are Italian, so an English result shows that the catalogue was
 * found and used. SetUp chooses the locale and binds the catalogue before each test body, and each
 * test runs once for each locale listed at the end.
 */
#include "FailureMessage.h"
#include "Translation.h"
#include "WriteFailureMessage.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

using lumetta::Action;
using lumetta::Failure;
using lumetta::FailureKind;
using lumetta::PictureFormat;
using lumetta::PictureKind;
using lumetta::Subject;
using lumetta::WriteFailure;

namespace {

// The sentences a person reads in English, in a UTF-8 locale and in one
// that is not: the catalogue gives UTF-8 in both.
class EnglishSentences : public testing::TestWithParam<const char *>
{
protected:
    void SetUp() override
    {
        // GNU gettext puts LANGUAGE before the locale's own language, so a value left in the
        // environment could choose another translation.
        unsetenv("LANGUAGE");
        // setlocale gives null when the locale is not installed. A fatal failure in SetUp keeps
        // the test body from running.
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr) << GetParam();
        lumetta::bindCatalogue(LUMETTA_BUILD_LOCALE);
    }
};

// Handed to failureMessage to turn a name into text. It changes nothing, so the path appears in
// the message as the case writes it.
std::string asBytes(std::string_view name)
{
    return std::string(name);
}

Failure startUpLogo()
{
    Failure failure{FailureKind::NotShownHere, Subject::File, 0, "/l/a.nsl"};
    // The refused picture's own format, kind and size; the message takes its 84 and 48 from here.
    failure.picture = {PictureFormat::Nsl, PictureKind::StartUpLogo, 84, 48};
    return failure;
}

TEST_P(EnglishSentences, FailuresReadAsWholeEnglishSentences)
{
    struct Case
    {
        Action action;
        Failure failure;
        const char *message;
    };
    // The third value of a failure is an errno, or 0 where there is none. With kind System it
    // decides the reason: ENOMEDIUM reads as a drive that is not ready, EACCES as access denied.
    const Case cases[] = {
        {Action::ReadLogo,
         {FailureKind::Empty, Subject::File, 0, "/l/e.nol"},
         "Cannot read the logo \"/l/e.nol\": the file is empty."},
        {Action::ReadLogo,
         {FailureKind::Truncated, Subject::File, 0, "/l/c.nlm"},
         "Cannot read the logo \"/l/c.nlm\": the file is shorter than the picture it declares."},
        {Action::ReadLogo, startUpLogo(),
         "Cannot show \"/l/a.nsl\": it is a start-up logo of 84\u00A0×\u00A048 cells; this window "
         "shows only operator and caller-group logos."},
        {Action::OpenFolder,
         {FailureKind::NotFound, Subject::Folder, ENOENT, "/mnt/gone"},
         "Cannot open the folder \"/mnt/gone\": the folder no longer exists."},
        {Action::OpenDrive,
         {FailureKind::System, Subject::Folder, ENOMEDIUM, "/media/cd"},
         "Cannot open the drive \"/media/cd\": the drive is not ready."},
        {Action::ReadFolder,
         {FailureKind::System, Subject::Folder, EACCES, "/root"},
         "Cannot read the folder \"/root\": access denied."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumetta::failureMessage(c.action, c.failure, asBytes), c.message)
            << c.failure.path;
}

TEST_P(EnglishSentences, CountsTakeTheirPluralForm)
{
    lumetta::Picture frames{PictureFormat::Nlm, PictureKind::PictureImage, 8, 8, 300};
    lumetta::Picture oneCharacterTooMany{PictureFormat::Npm, PictureKind::PictureImage, 8, 8, 1};
    // One more than the 255 characters that the NPM message names as the limit.
    oneCharacterTooMany.text = std::string(256, 'a');
    struct Case
    {
        WriteFailure failure;
        // A reference, so the pictures must outlive the cases; both are locals declared above
        // them.
        const lumetta::Picture &picture;
        PictureFormat format;
        const char *reason;
    };
    const Case cases[] = {
        {WriteFailure::TooManyFrames, frames, PictureFormat::Nlm,
         "the picture has 300 frames and the NLM format holds at most 256"},
        {WriteFailure::TextTooLong, oneCharacterTooMany, PictureFormat::Npm,
         "the text has 256 characters and the NPM format holds at most 255"},
        {WriteFailure::TooLarge, frames, PictureFormat::Nsl,
         "the picture is 8\u00A0×\u00A08 cells and the NSL format holds at most 96\u00A0×\u00A065"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lumetta::writeFailureReason(c.failure, c.picture, c.format), c.reason);
    // The count only picks the singular or plural form; the number shown comes from the separate
    // list of values.
    EXPECT_EQ(lumetta::sentencePlural("%1$s file convertito", "%1$s file convertiti", 1, {"1"}),
              "1 file converted");
    EXPECT_EQ(lumetta::sentencePlural("%1$s file convertito", "%1$s file convertiti", 2, {"2"}),
              "2 files converted");
}

// In ISO 8859-1 the multiplication sign and the no-break space are single bytes, in UTF-8 two
// each. A message converted to the locale's character set would therefore fail the comparisons in
// the second locale.
INSTANTIATE_TEST_SUITE_P(Locales, EnglishSentences,
                         testing::Values("en_US.UTF-8", "en_US.ISO-8859-1"));

} // namespace
