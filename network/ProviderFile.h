#pragma once

#include "ProviderTable.h"

#include <optional>
#include <string>

namespace lumetta {

// mobile-broadband-provider-info's serviceproviders.xml: each <country>'s
// <provider>s with their untagged <name> and the <network-id>s of their
// <gsm>. Nothing when the file cannot be read whole, is not well-formed XML
// or declares an entity: no name is better than a wrong one, and its
// declarations are the door of every XML attack.
std::optional<ProviderTable> readProviderFile(const std::string &path);

} // namespace lumetta
