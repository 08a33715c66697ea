#include "ProviderFile.h"

#include "DataFile.h"

#include <cstring>
#include <expat.h>
#include <memory>
#include <vector>

namespace lumetta {
namespace {

// The elements that matter where they stand; any other is Other, and so is
// everything inside it.
enum class Element
{
    Root,
    Country,
    Provider,
    ProviderName,
    Gsm,
    Other,
};

struct Reading
{
    XML_Parser parser;
    ProviderTable table = {};
    std::vector<Element> open = {};
    std::string country = {};
    bool primary = false;
    std::optional<std::string> name = {};
    std::string text = {};
    std::vector<NetworkCode> codes = {};
    bool refused = false;
};

const char *attribute(const XML_Char **attributes, const char *key)
{
    for (const XML_Char **at = attributes; *at != nullptr; at += 2)
        if (std::strcmp(at[0], key) == 0)
            return at[1];
    return nullptr;
}

Element childOf(Element parent, const char *name, const XML_Char **attributes)
{
    switch (parent) {
    case Element::Root:
        return std::strcmp(name, "country") == 0 ? Element::Country : Element::Other;
    case Element::Country:
        return std::strcmp(name, "provider") == 0 ? Element::Provider : Element::Other;
    case Element::Provider:
        if (std::strcmp(name, "name") == 0 && attribute(attributes, "xml:lang") == nullptr)
            return Element::ProviderName;
        return std::strcmp(name, "gsm") == 0 ? Element::Gsm : Element::Other;
    default:
        return Element::Other;
    }
}

void XMLCALL started(void *data, const XML_Char *name, const XML_Char **attributes)
{
    Reading &reading = *static_cast<Reading *>(data);
    if (reading.open.empty()) {
        reading.open.push_back(std::strcmp(name, "serviceproviders") == 0 ? Element::Root
                                                                          : Element::Other);
        return;
    }
    const Element element = childOf(reading.open.back(), name, attributes);
    reading.open.push_back(element);
    if (element == Element::Country) {
        const char *code = attribute(attributes, "code");
        reading.country = code != nullptr ? code : "";
    } else if (element == Element::Provider) {
        const char *primary = attribute(attributes, "primary");
        reading.primary = primary != nullptr && std::strcmp(primary, "true") == 0;
        reading.name.reset();
        reading.codes.clear();
    } else if (element == Element::ProviderName) {
        reading.text.clear();
    } else if (reading.open.size() >= 2 && reading.open[reading.open.size() - 2] == Element::Gsm &&
               std::strcmp(name, "network-id") == 0) {
        const char *country = attribute(attributes, "mcc");
        const char *network = attribute(attributes, "mnc");
        if (country != nullptr && network != nullptr)
            if (const auto code = networkCodeOf(std::string(country) + " " + network))
                reading.codes.push_back(*code);
    }
}

void XMLCALL ended(void *data, const XML_Char *)
{
    Reading &reading = *static_cast<Reading *>(data);
    const Element element = reading.open.back();
    reading.open.pop_back();
    if (element == Element::ProviderName && !reading.name)
        reading.name = reading.text;
    else if (element == Element::Provider && reading.name && !reading.name->empty())
        for (const NetworkCode code : reading.codes)
            reading.table.add(code, reading.country, *reading.name, reading.primary);
}

void XMLCALL characters(void *data, const XML_Char *text, int length)
{
    Reading &reading = *static_cast<Reading *>(data);
    if (!reading.open.empty() && reading.open.back() == Element::ProviderName)
        reading.text.append(text, static_cast<std::size_t>(length));
}

void XMLCALL declaredEntity(void *data, const XML_Char *, int, const XML_Char *, int,
                            const XML_Char *, const XML_Char *, const XML_Char *, const XML_Char *)
{
    Reading &reading = *static_cast<Reading *>(data);
    reading.refused = true;
    XML_StopParser(reading.parser, XML_FALSE);
}

struct ParserFree
{
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

} // namespace

std::optional<ProviderTable> readProviderFile(const std::string &path)
{
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        return std::nullopt;
    Reading reading{parser.get()};
    XML_SetUserData(parser.get(), &reading);
    XML_SetElementHandler(parser.get(), started, ended);
    XML_SetCharacterDataHandler(parser.get(), characters);
    XML_SetEntityDeclHandler(parser.get(), declaredEntity);
    // The file names its DTD: never read, nor any other outside entity.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    const std::optional<std::string> text = readDataFile(path);
    if (!text ||
        XML_Parse(parser.get(), text->data(), static_cast<int>(text->size()), XML_TRUE) !=
            XML_STATUS_OK ||
        reading.refused)
        return std::nullopt;
    return std::move(reading.table);
}

} // namespace lumetta
