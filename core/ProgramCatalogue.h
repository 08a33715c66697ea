#pragma once

namespace lumetta {

// Binds the texts' domain to the catalogues of the program's own install:
// its locale folder relative to the executable's folder as installed.
void bindProgramCatalogue(const char *localeFromProgram);

} // namespace lumetta
