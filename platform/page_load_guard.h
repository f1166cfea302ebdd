// Watches a browser's loads of its page so that the user never looks at a
// blank window: a load that fails, or that has no answer in 30 s, becomes a
// notice in the part of the page the user sees; a web process that ends
// brings the page back, or the notice when it keeps ending. Loads cancelled
// on purpose (a newer load, a download taking over) show nothing.
#pragma once

#include <glib.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/client_area.h"
#include "platform/load_failure_notice.h"

typedef struct _WebKitWebView WebKitWebView;

namespace lanling::platform {

class PageLoadGuard {
 public:
  // notice_area: where the user sees the page, in its coordinates.
  PageLoadGuard(WebKitWebView* view, const PixelRect& notice_area);
  ~PageLoadGuard();
  PageLoadGuard(const PageLoadGuard&) = delete;
  PageLoadGuard& operator=(const PageLoadGuard&) = delete;

  void SetNoticeArea(const PixelRect& area) { notice_area_ = area; }

  // Loads address, unless a bad proxy setting forbids every load; then the
  // notice says so.
  void Load(const std::string& address);

 private:
  static void OnLoadChanged(WebKitWebView* view, int event, PageLoadGuard* self);
  static gboolean OnLoadFailed(WebKitWebView* view, int event, const char* uri, GError* error, PageLoadGuard* self);
  static void OnWebProcessTerminated(WebKitWebView* view, int reason, PageLoadGuard* self);
  static gboolean OnNoAnswer(gpointer self);

  void ShowNotice(const LoadFailureNotice& notice);
  void StopWaiting();

  WebKitWebView* view_;
  PixelRect notice_area_;
  std::string loading_;          // the address of the load under way
  guint no_answer_timer_ = 0;
  std::optional<std::chrono::steady_clock::time_point> web_process_ended_;
};

}  // namespace lanling::platform
