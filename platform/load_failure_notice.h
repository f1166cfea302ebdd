// The notice a browser shows in place of a page it cannot show: a local page
// that says so in Chinese, with the address, the reason and a "重试" link that
// loads the address again. Its text stands in the part of the page the user
// sees; the rest of the page is the notice's plain background.
#pragma once

#include <string>
#include <string_view>

#include "platform/client_area.h"

namespace lanling::platform {

// text made safe to stand in HTML as text or in a quoted attribute.
std::string EscapeHtml(std::string_view text);

struct LoadFailureNotice {
  std::string address;
  std::string reason;
  // Offered only for web (http, https) addresses: a retry of anything else
  // would not go to the site.
  bool retry = true;
};

// visible: the part of the page the user sees, in the page's coordinates.
std::string LoadFailureNoticeHtml(const LoadFailureNotice& notice, const PixelRect& visible);

// The reason a notice gives when a proxy variable is not a proxy address.
std::string BadProxyReason(std::string_view variable, std::string_view value);

}  // namespace lanling::platform
