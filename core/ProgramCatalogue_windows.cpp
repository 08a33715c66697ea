#include "ProgramCatalogue.h"

namespace lumetta {

// No catalogues where there is no gettext: the texts are the Italian source.
void bindProgramCatalogue(const char *) {}

} // namespace lumetta
