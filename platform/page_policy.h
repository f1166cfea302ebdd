// What a page may make the program do outside its own content: open windows
// and replace the browser's page. A new window opens only in answer to the
// user's own click or key press, at most once for each, and only a web
// address goes to the desktop's opener; a navigation of the page follows
// RuleForNavigation.
#pragma once

#include <functional>
#include <string>

typedef struct _WebKitWebView WebKitWebView;

namespace lanling::platform {

using OpenAddress = std::function<void(const std::string& address)>;

// Applies the rules to view for as long as it lives; open_elsewhere is the
// desktop's opener.
void ApplyPagePolicy(WebKitWebView* view, OpenAddress open_elsewhere);

}  // namespace lanling::platform
