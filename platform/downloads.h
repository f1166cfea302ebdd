// Downloads: nothing is written without the user choosing where. A download
// that the user's own click started opens a save dialog in the user's
// download folder; one that a page starts by itself is cancelled.
//
// WebKit itself never gets a path that holds a file of the user's: when a
// download fails WebKit removes its destination, and its own default (the
// suggested name in the download folder, overwrite not allowed) fails on an
// existing file and so removed that file. The transfer goes into a new file
// of our own beside the chosen one, which takes the chosen name only once the
// download is complete.
#pragma once

typedef struct _WebKitWebView WebKitWebView;

namespace lanling::platform {

// Applies the rules to the downloads of view for as long as it lives.
void GuardDownloads(WebKitWebView* view);

}  // namespace lanling::platform
