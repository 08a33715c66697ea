// The files that cannot include the format table (PictureFormats.h) repeat
// its facts; each is held against it here: the MIME package, the desktop
// entry and the AppStream component (the types the window draws), the
// thumbnailer entry (every type), the Qt plug-in's keys and types, the
// loader modules CMake builds, the Debian packages' descriptions.

#include "PictureFormats.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using lumetta::FormatRow;
using lumetta::pictureFormats;
using lumetta::WindowUse;

// Returns a file's bytes, its path taken below LUMETTA_SOURCE_DIR. A file that does not open is a
// recorded failure but does not stop the test: the caller goes on with an empty array.
QByteArray source(const std::string &path)
{
    QFile file(QString::fromStdString(std::string(LUMETTA_SOURCE_DIR) + "/" + path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll();
}

std::string text(const QStringView view)
{
    return view.toString().toStdString();
}

// Declared ahead because matchOf and childOf call each other: a match may hold further matches to
// any depth.
std::string childOf(QXmlStreamReader &xml);

// A <match> and what it holds, its attributes in name order, so that two
// magics compare equal whatever their layout and quoting.
std::string matchOf(QXmlStreamReader &xml)
{
    // The map sorts by name, which is what makes the order of the attributes in the file
    // irrelevant.
    std::map<std::string, std::string> attributes;
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        attributes[text(attribute.name())] = text(attribute.value());
    std::string match = "match(";
    for (const auto &[name, value] : attributes)
        match += name + "=" + value + " ";
    match += ")";
    std::string inner;
    // Stops at this match's own end tag. That holds only because childOf leaves the reader on the
    // end tag of the element it was given.
    while (xml.readNextStartElement())
        inner += childOf(xml);
    // A match of type "string", value "AB" and offset "0" gives "match(offset=0 type=string
    // value=AB )"; nested matches follow in braces, in file order.
    return inner.empty() ? match : match + "{" + inner + "}";
}

// Expects the reader on a start tag and leaves it on the matching end tag. An element other than a
// match is reduced to its name, so it still shows up as a difference.
std::string childOf(QXmlStreamReader &xml)
{
    if (xml.name() == QLatin1String("match"))
        return matchOf(xml);
    // Copied before the skip, which moves the reader on to another token.
    const std::string other = "<" + text(xml.name()) + ">";
    xml.skipCurrentElement();
    return other;
}

// Both the package and the table's fragments pass through here, so equal rules give equal text.
// Priority 50 with one match reads "magic 50: match(...)".
std::string magicOf(QXmlStreamReader &xml)
{
    std::string magic = "magic " + text(xml.attributes().value("priority")) + ":";
    while (xml.readNextStartElement())
        magic += " " + childOf(xml);
    return magic;
}

// A MIME type's facts in one line each, in the order the table has them.
std::vector<std::string> typeLines(const std::string &type,
                                   const std::map<std::string, std::string> &comments,
                                   const std::vector<std::string> &aliases,
                                   const std::vector<std::string> &globs,
                                   const std::vector<std::string> &magics)
{
    // Comments come out sorted by language, the one without a language first. Aliases, globs and
    // magics keep the order they were given, so a different order counts as a difference.
    std::vector<std::string> lines = {"type " + type};
    for (const auto &[lang, comment] : comments)
        lines.push_back("comment[" + lang + "] " + comment);
    for (const std::string &alias : aliases)
        lines.push_back("alias " + alias);
    for (const std::string &glob : globs)
        lines.push_back("glob " + glob);
    for (const std::string &magic : magics)
        lines.push_back(magic);
    return lines;
}

// The package's types in its order, each as typeLines gives it.
std::vector<std::vector<std::string>> packageTypes(const QByteArray &package)
{
    std::vector<std::vector<std::string>> types;
    QXmlStreamReader xml(package);
    // Steps on to the root element; the loop below then visits its children, one for each type.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const std::string type = text(xml.attributes().value("type"));
        std::map<std::string, std::string> comments;
        std::vector<std::string> aliases, globs, magics;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("comment")) {
                // A comment without xml:lang gets the empty key, the one under which tableTypes
                // files the row's description.
                const std::string lang = text(xml.attributes().value("xml:lang"));
                comments[lang] = xml.readElementText().toStdString();
            } else if (xml.name() == QLatin1String("alias")) {
                aliases.push_back(text(xml.attributes().value("type")));
                // Even an empty element has an end tag to pass. Without the skip the inner loop
                // would take that tag for the end of the type and lose what follows.
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("glob")) {
                globs.push_back(text(xml.attributes().value("pattern")));
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("magic")) {
                magics.push_back(magicOf(xml));
            } else {
                // Other elements are passed over and leave no line, so they take no part in the
                // comparison.
                xml.skipCurrentElement();
            }
        }
        types.push_back(typeLines(type, comments, aliases, globs, magics));
    }
    // Malformed XML ends the loops just as the end of the root does; only this check tells the two
    // apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return types;
}

// Builds from the table the same lines packageTypes builds from the XML, so that the two can be
// compared directly.
std::vector<std::vector<std::string>> tableTypes()
{
    std::vector<std::vector<std::string>> types;
    for (const FormatRow &row : pictureFormats()) {
        std::vector<std::string> aliases(row.mimeAliases.begin(), row.mimeAliases.end());
        std::vector<std::string> magics;
        if (!row.mimeMagic.empty()) {
            // The row holds only what goes inside the magic element, its priority apart. Wrapping
            // it gives the reader a single root and lets magicOf read it like the package's. A row
            // without magic adds no line.
            const std::string wrapped = "<magic priority=\"" +
                                        std::to_string(row.mimeMagicPriority) + "\">" +
                                        std::string(row.mimeMagic) + "</magic>";
            QXmlStreamReader xml(QByteArray::fromStdString(wrapped));
            xml.readNextStartElement();
            magics.push_back(magicOf(xml));
            EXPECT_FALSE(xml.hasError()) << row.key << ": " << xml.errorString().toStdString();
        }
        types.push_back(typeLines(
            std::string(row.mimeType),
            {{"", std::string(row.description)}, {"it", std::string(row.italianDescription)}},
            aliases, {"*." + std::string(row.key)}, magics));
    }
    return types;
}

// The value of a key in a group of a desktop entry's key file.
std::string keyValue(const QByteArray &file, const std::string &group, const std::string &key)
{
    // Only the wanted group is searched, since another group may have the same key. The "=" is
    // part of the comparison, so "MimeType" does not match "MimeTypes=". The first hit wins; a
    // missing key gives "".
    std::istringstream lines(file.toStdString());
    std::string line, within;
    while (std::getline(lines, line)) {
        if (line.starts_with("["))
            within = line;
        else if (within == "[" + group + "]" && line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    }
    return "";
}

// "a;b;": the MIME types of the rows `taken` takes, as desktop entries list them.
std::string typeList(bool (*taken)(const FormatRow &))
{
    // The last type gets its ";" too, and the lists are compared as whole strings, so order and
    // the final separator both count.
    std::string list;
    for (const FormatRow &row : pictureFormats())
        if (taken(row))
            list += std::string(row.mimeType) + ";";
    return list;
}

bool drawnByTheWindow(const FormatRow &row)
{
    return row.window != WindowUse::Names;
}

std::vector<std::string> split(const std::string &list, char separator)
{
    std::vector<std::string> parts;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, separator);)
        parts.push_back(part);
    return parts;
}

} // namespace

TEST(FormatTable, TheMimePackageDefinesEachFormatAsItsRowHasIt)
{
    const auto package = packageTypes(source("data/" LUMETTA_APP_ID ".xml"));
    const auto table = tableTypes();
    // Stops the test here on a mismatch, as the loop indexes the package by the table's size.
    ASSERT_EQ(package.size(), table.size()) << "types in the package";
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(package[i], table[i]);
}

TEST(FormatTable, TheDesktopEntriesListTheTypesOfWhatTheyOpen)
{
    const std::string app = LUMETTA_APP_ID;
    // The window refuses start-up logos and picture messages with a message:
    // the desktop must not offer it for them.
    EXPECT_EQ(keyValue(source("data/" + app + ".desktop"), "Desktop Entry", "MimeType"),
              typeList(drawnByTheWindow));
    EXPECT_EQ(keyValue(source("data/" + app + ".thumbnailer"), "Thumbnailer Entry", "MimeType"),
              typeList([](const FormatRow &) { return true; }));

    std::string mediatypes;
    QXmlStreamReader metainfo(source("data/" + app + ".metainfo.xml"));
    // Goes through every token rather than the root's children, so a mediatype is found at
    // whatever depth it stands.
    while (!metainfo.atEnd())
        if (metainfo.readNext() == QXmlStreamReader::StartElement &&
            metainfo.name() == QLatin1String("mediatype"))
            mediatypes += metainfo.readElementText().toStdString() + ";";
    EXPECT_FALSE(metainfo.hasError()) << metainfo.errorString().toStdString();
    EXPECT_EQ(mediatypes, typeList(drawnByTheWindow));
}

TEST(FormatTable, TheQtPluginListsEveryKeyAndTypeInTheTablesOrder)
{
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(source("qt_imageformat/LogoImagePlugin.json"), &error);
    // Nothing below is worth comparing if the JSON does not parse: both lists would be empty.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    std::vector<std::string> keys, types, rowKeys, rowTypes;
    for (const QJsonValue &key : json.object().value("Keys").toArray())
        keys.push_back(key.toString().toStdString());
    for (const QJsonValue &type : json.object().value("MimeTypes").toArray())
        types.push_back(type.toString().toStdString());
    for (const FormatRow &row : pictureFormats()) {
        rowKeys.emplace_back(row.key);
        rowTypes.emplace_back(row.mimeType);
    }
    EXPECT_EQ(keys, rowKeys);
    EXPECT_EQ(types, rowTypes);
}

TEST(FormatTable, ALoaderModuleIsBuiltForEveryFormat)
{
    std::vector<std::string> modules;
    for (const FormatRow &row : pictureFormats())
        modules.push_back("pixbufloader-nokia-" + std::string(row.key));
    // The module list is a comma-separated string, and must have the table's order.
    EXPECT_EQ(split(LUMETTA_PIXBUF_MODULES, ','), modules);
}

// Each package that serves every format names each by its suffix.
TEST(FormatTable, ThePackagesOfEveryFormatNameEachSuffix)
{
    const std::string control = source("debian/control").toStdString();
    for (const char *package : {"lumetta-data", "lumetta-pixbuf-loader", "lumetta-qt6-imageformats",
                                "lumetta-qt5-imageformats"}) {
        SCOPED_TRACE(package);
        // The newline keeps a longer package name that begins with this one from matching.
        const std::size_t start = control.find(std::string("Package: ") + package + "\n");
        ASSERT_NE(start, std::string::npos);
        // In the last paragraph no blank line follows: find gives npos, the length is then more
        // than remains, and substr stops at the end of the text.
        const std::string paragraph = control.substr(start, control.find("\n\n", start) - start);
        // The suffix needs its dot before it and a word boundary after it: for a key "abc",
        // ".abc," counts but ".abcd" does not.
        for (const FormatRow &row : pictureFormats())
            EXPECT_TRUE(
                std::regex_search(paragraph, std::regex("\\." + std::string(row.key) + "\\b")))
                << row.key;
    }
}
