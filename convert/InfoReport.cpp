#include "InfoReport.h"

#include "EscapedName.h"
#include "PictureFormats.h"

#include <nlohmann/json.hpp>

namespace lumetta {
namespace {

// The fields in the order a person reads them, "file" first.
using json = nlohmann::ordered_json;

json nullIfEmpty(const std::string &text)
{
    return text.empty() ? json(nullptr) : json(text);
}

json networkJson(const PictureFacts &facts)
{
    if (facts.networkCode.empty())
        return nullptr;
    json network = {{"code", facts.networkCode},
                    {"mcc", nullptr},
                    {"mnc", nullptr},
                    {"names", json::array()},
                    {"countries", json::array()}};
    if (facts.network) {
        network["mcc"] = facts.network->code.country;
        network["mnc"] = facts.network->code.network;
        network["names"] = facts.network->names;
        for (const NetworkCountry &country : facts.network->countries)
            network["countries"].push_back(
                {{"code", country.code},
                 {"name", country.name ? json(*country.name) : json(nullptr)}});
    }
    return network;
}

json fileJson(const FileInfo &info)
{
    if (const std::string *refusal = std::get_if<std::string>(&info.read))
        return {{"file", info.file}, {"error", *refusal}};
    const PictureFacts &facts = std::get<PictureFacts>(info.read);
    return {{"file", info.file},
            {"format", facts.format},
            {"kind", nullIfEmpty(std::string(kindWords(facts.kind).optionValue))},
            {"width", facts.width},
            {"height", facts.height},
            {"frames", facts.frameCount},
            {"network", networkJson(facts)},
            {"text", nullIfEmpty(facts.text)}};
}

} // namespace

std::string infoText(const std::vector<FileInfo> &files)
{
    std::string report;
    for (const FileInfo &info : files) {
        const PictureFacts *facts = std::get_if<PictureFacts>(&info.read);
        if (facts == nullptr)
            continue;
        if (!report.empty())
            report += '\n';
        report += escapedName(info.file) + '\n';
        for (const FactLine &line : facts->lines())
            report += "  " + line.label + ": " + escapedName(line.value) + '\n';
    }
    return report;
}

std::string infoJson(const std::vector<FileInfo> &files)
{
    json report = json::array();
    for (const FileInfo &info : files)
        report.push_back(fileJson(info));
    // Names are the system's bytes: any that are not UTF-8 become U+FFFD.
    return report.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

} // namespace lumetta
