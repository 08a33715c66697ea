#include "FormatWriters.h"
#include "NslReader.h"
#include "PackedCells.h"

namespace lumetta {
namespace {

void putChunkHeader(std::string &bytes, std::string_view name, std::size_t length)
{
    bytes += name;
    bytes += static_cast<char>(length >> 8 & 0xFF);
    bytes += static_cast<char>(length & 0xFF);
}

} // namespace

std::string writeNsl(const Picture &picture)
{
    std::string columns;
    packColumns(picture.frame(0).data(), picture.width, picture.height, columns);
    // FORM's length counts the NSLD chunk with its header, as Gammu writes.
    std::string bytes;
    putChunkHeader(bytes, kNslSignature, columns.size() + 6);
    putChunkHeader(bytes, "NSLD", columns.size());
    return bytes + columns;
}

} // namespace lumetta
