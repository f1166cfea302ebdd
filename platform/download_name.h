// The file name a save dialog suggests for a download. The name comes from
// the server (or the page), so it is outside input: it must not lead out of
// the folder the user is in, hide itself, or carry bytes a file name should
// not have.
#pragma once

#include <string>
#include <string_view>

namespace lanling::platform {

// The last component of suggested (after any '/' or '\'), valid UTF-8 with no
// control characters, without leading dots or blanks, at most 255 bytes with
// its extension kept; "download" when nothing is left.
std::string SafeFileName(std::string_view suggested);

}  // namespace lanling::platform
