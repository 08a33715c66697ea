// The facts of a shown picture, as the window's tooltip and lumetta-convert
// --info give them: one line a fact the picture has, the network's names and
// countries where it is an operator logo of a listed code.

#include "PictureFacts.h"

#include "ItalianMessages.h"
#include "TempDirectory.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using lumetta::FactLine;
using lumetta::NetworkLookup;
using lumetta::Picture;
using lumetta::PictureFacts;
using lumetta::PictureFormat;
using lumetta::PictureKind;

namespace {

const auto *const kItalian = ::testing::AddGlobalTestEnvironment(new ItalianMessages);

const std::string kData = LUMETTA_NETWORK_DATA_DIR;

Picture picture(PictureFormat format, PictureKind kind, int width, int height, std::size_t frames,
                std::string code = {}, std::string text = {})
{
    Picture shown{format, kind, width, height, frames};
    shown.networkCode = std::move(code);
    shown.text = std::move(text);
    return shown;
}

} // namespace

TEST(PictureFacts, EachFactThePictureHasOnALineOfItsOwn)
{
    const NetworkLookup lookup({kData + "/providers.xml", kData + "/countries.json"});
    const struct
    {
        Picture picture;
        std::vector<FactLine> lines;
    } cases[] = {
        {picture(PictureFormat::Nol, PictureKind::OperatorLogo, 72, 14, 1, "262 03"),
         {{"formato", "NOL"},
          {"tipo", "logo di operatore"},
          {"dimensione", "72\u00A0×\u00A014"},
          {"immagini", "1"},
          {"rete", "262 03, Erster (anche Zweiter, Dritter)"},
          {"paese", "Germania"}}},
        {picture(PictureFormat::Nol, PictureKind::OperatorLogo, 72, 14, 1, "234 55"),
         {{"formato", "NOL"},
          {"tipo", "logo di operatore"},
          {"dimensione", "72\u00A0×\u00A014"},
          {"immagini", "1"},
          {"rete", "234 55, Inseln & Meer"},
          {"paesi", "Guernsey, Jersey"}}},
        // A country iso-codes does not hold shows its code.
        {picture(PictureFormat::Nol, PictureKind::OperatorLogo, 72, 14, 1, "221 02"),
         {{"formato", "NOL"},
          {"tipo", "logo di operatore"},
          {"dimensione", "72\u00A0×\u00A014"},
          {"immagini", "1"},
          {"rete", "221 02, Ohne Land"},
          {"paese", "xk"}}},
        // A code the database does not list: the code alone.
        {picture(PictureFormat::Nol, PictureKind::OperatorLogo, 72, 14, 1, "244 05"),
         {{"formato", "NOL"},
          {"tipo", "logo di operatore"},
          {"dimensione", "72\u00A0×\u00A014"},
          {"immagini", "1"},
          {"rete", "244 05"}}},
        {picture(PictureFormat::Nlm, PictureKind::CallerGroupLogo, 72, 14, 3),
         {{"formato", "NLM"},
          {"tipo", "logo di gruppo"},
          {"dimensione", "72\u00A0×\u00A014"},
          {"immagini", "3"}}},
        // The text's ISO 8859-1 in UTF-8.
        {picture(PictureFormat::Npm, PictureKind::PictureImage, 72, 28, 1, {}, "Caff\xE8 alle 5"),
         {{"formato", "NPM"},
          {"tipo", "immagine"},
          {"dimensione", "72\u00A0×\u00A028"},
          {"immagini", "1"},
          {"testo", "Caffè alle 5"}}},
        // An over-the-air bitmap does not say what it is for.
        {picture(PictureFormat::Otb, PictureKind::Unstated, 8, 2, 1),
         {{"formato", "OTB"}, {"dimensione", "8\u00A0×\u00A02"}, {"immagini", "1"}}},
    };
    for (const auto &c : cases) {
        const PictureFacts facts = PictureFacts::of(c.picture, lookup);
        EXPECT_EQ(facts.lines(), c.lines) << c.lines.back().value;
    }
}

TEST(PictureFacts, APictureWithoutACodeNeverReadsTheDatabase)
{
    TempDirectory dir;
    const std::filesystem::path file = dir.path() / "providers.xml";
    const NetworkLookup lookup({file.string(), kData + "/countries.json"});
    const PictureFacts caller = PictureFacts::of(
        picture(PictureFormat::Ngg, PictureKind::CallerGroupLogo, 72, 14, 1), lookup);
    EXPECT_FALSE(caller.network.has_value());
    // Only there once the caller-group logo's facts are given: a read for
    // them would have found no file and kept no names.
    std::filesystem::copy_file(kData + "/providers.xml", file);
    const PictureFacts logo = PictureFacts::of(
        picture(PictureFormat::Nol, PictureKind::OperatorLogo, 72, 14, 1, "262 77"), lookup);
    ASSERT_TRUE(logo.network.has_value());
    EXPECT_EQ(logo.network->names, std::vector<std::string>{"Erster"});
}
