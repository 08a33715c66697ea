/*
 * Feeds raw file-name bytes through displayName and compares the result with the exact text
 * expected, then checks that nothing left in it can break a line or reorder the text around it. A
 * second test sends such a path through failureText, so that messages follow the same rules as the
 * lists. Both tests rely on steersTheLayout, which looks at the characters themselves and so does
 * not depend on the expected strings being right.
 */
#include "DisplayName.h"

#include "FailureText.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>

namespace {

// U+2068 opens an isolate that takes its direction from its first strong letter, and U+2069 closes
// it. steersTheLayout counts both as steering, so a caller strips the outer pair first.
const QChar kIsolate(0x2068);
const QChar kPopIsolate(0x2069);

// Anything in the text that breaks a line or steers the direction of the text.
bool steersTheLayout(const QString &text)
{
    for (const QChar c : text) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return true;
        switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            break;
        }
        // These three marks have the direction class of ordinary letters, so the switch above
        // cannot tell them apart and they are compared by code.
        if (c.unicode() == 0x200E || c.unicode() == 0x200F || c.unicode() == 0x061C)
            return true;
    }
    return false;
}

} // namespace

TEST(DisplayName, ControlsShowAsEscapesAndRightToLeftNamesAreIsolated)
{
    struct Case
    {
        const char *what;
        std::string bytes;
        QString shown;
    };
    const QString fffd(QChar(0xFFFD));
    for (const Case &c : {
             // Some byte strings are split in two because a hex escape takes in every hex digit
             // that follows: \x85b would be read as one escape, not as the byte 0x85 and the
             // letter b.
             Case{"plain ASCII", "logo-01.nol", QStringLiteral("logo-01.nol")},
             Case{"letters beyond ASCII", "Citt\xC3\xA0 \xC3\xA8 \xE6\x97\xA5.nol",
                  QStringLiteral("Citt\u00E0 \u00E8 \u65E5.nol")},
             Case{"newline", "two\nlines.ngg", QStringLiteral("two\\nlines.ngg")},
             Case{"tab and carriage return", "a\tb\rc.nol", QStringLiteral("a\\tb\\rc.nol")},
             Case{"escape and DEL", "\x1B[31m\x7F.nol", QStringLiteral("\\x1B[31m\\x7F.nol")},
             Case{"C1 next line",
                  "a\xC2\x85"
                  "b.nol",
                  QStringLiteral("a\\x85b.nol")},
             Case{"right-to-left override", "a\xE2\x80\xAEgnp.nol",
                  QStringLiteral("a\\u202Egnp.nol")},
             Case{"left-to-right isolate", "\xE2\x81\xA6x.nol", QStringLiteral("\\u2066x.nol")},
             Case{"marks", "\xE2\x80\x8F\xE2\x80\x8E\xD8\x9C.nol",
                  QStringLiteral("\\u200F\\u200E\\u061C.nol")},
             Case{"line and paragraph separators",
                  "a\xE2\x80\xA8"
                  "b\xE2\x80\xA9.nol",
                  QStringLiteral("a\\u2028b\\u2029.nol")},
             // Else it would show as the name with the real override above.
             Case{"a backslash", "a\\u202Egnp.nol", QStringLiteral("a\\\\u202Egnp.nol")},
             Case{"not UTF-8", "\xFF\xFE logo.nol", fffd + fffd + QStringLiteral(" logo.nol")},
             Case{"Hebrew", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.nol",
                  kIsolate + QStringLiteral("\u05E9\u05DC\u05D5\u05DD.nol") + kPopIsolate},
             Case{"Arabic after an override", "\xE2\x80\xAE\xD8\xB4.ngg",
                  kIsolate + QStringLiteral("\\u202E\u0634.ngg") + kPopIsolate},
         }) {
        SCOPED_TRACE(c.what);
        const QString shown = displayName(c.bytes);
        EXPECT_EQ(shown, c.shown);
        // Only a complete outer pair is removed: the Hebrew name has 10 characters with it and 8
        // are checked. A stray isolate stays in and fails the check.
        const QString inside = shown.startsWith(kIsolate) && shown.endsWith(kPopIsolate)
                                   ? shown.mid(1, shown.size() - 2)
                                   : shown;
        EXPECT_FALSE(steersTheLayout(inside));
        // With no flags set, a line break in the text would start a second line and make the
        // rectangle taller than one line of the font.
        EXPECT_EQ(QFontMetrics(QFont()).boundingRect(QRect(0, 0, 10000, 1000), 0, shown).height(),
                  QFontMetrics(QFont()).height())
            << "one line";
    }
}

TEST(DisplayName, AMessageShowsTheNameAsTheListsDo)
{
    const lumetta::Failure failure{lumetta::FailureKind::Empty, lumetta::Subject::File, 0,
                                   "/tmp/x\ny/a\xE2\x80\xAEgnp.nol"};
    const QString text = failureText(lumetta::Action::ReadLogo, failure);
    EXPECT_TRUE(text.contains(QStringLiteral("\"/tmp/x\\ny/a\\u202Egnp.nol\"")))
        << text.toStdString();
    // The name has no right-to-left letters once its override is escaped, so the whole message is
    // checked with no isolates to strip.
    EXPECT_FALSE(steersTheLayout(text)) << text.toStdString();
}
