// Which addresses a page may have the program act on. The player page comes
// from a site we do not control, so every address a page hands us is outside
// input: only web addresses reach the desktop's opener, and the browser's page
// is replaced only by a web page or a blank one.
#pragma once

#include <string>
#include <string_view>

namespace lanling::platform {

// What a navigation of the browser's page turns into.
enum class NavigationRule {
  kLoad,           // WebKit loads it as it would
  kOpenElsewhere,  // the desktop's opener gets it; the page stays
  kIgnore,         // nothing happens; the page stays
};

// The scheme of an absolute address, in lower case; empty when it has none.
std::string SchemeOf(std::string_view address);

// Whether a page's new-window request may go to the desktop's opener: a web
// address of at most 8 KiB.
bool OpensInSystemBrowser(std::string_view address);

// The rule for a navigation in the browser, of its page or of a frame inside
// (WebKit's navigation requests do not say which). WebKit loads web pages,
// about:blank and a frame's about:srcdoc, and the schemes by which a page
// shows its own content (data:, blob:, javascript:), keeping them to its own
// rules. A mail link goes to the opener, but only when the user clicked it.
NavigationRule RuleForNavigation(std::string_view address, bool user_gesture);

// Whether the browser's page (its main document, not a frame's) may become
// address: a web page or about:blank.
bool MainPageMayShow(std::string_view address);

// An address as a log line shows it: cut to a couple of hundred characters,
// with control characters replaced, so that no page can flood the log.
std::string AddressForLog(std::string_view address);

}  // namespace lanling::platform
