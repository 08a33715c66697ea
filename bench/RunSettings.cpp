#include "RunSettings.h"

namespace lumetta::bench {
namespace {

bool smoke = false;
std::string display;
std::string displayError;

} // namespace

bool smokeRun()
{
    return smoke;
}

void setSmokeRun(bool value)
{
    smoke = value;
}

const std::string &xDisplay()
{
    return display;
}

const std::string &xDisplayError()
{
    return displayError;
}

void setXDisplay(std::string value, std::string error)
{
    display = std::move(value);
    displayError = std::move(error);
}

} // namespace lumetta::bench
