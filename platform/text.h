// Text as the platform wants it: the windows hand over UTF-16 messages and
// addresses, GTK takes UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lanling::platform {

std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace lanling::platform
