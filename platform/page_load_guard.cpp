/*
 * Follows a web view's load signals and puts a local notice where a page fails to come. A started
 * load arms one timer, which a commit, a finish, a failure or a notice disarms. The notice is
 * loaded through the same view, so its own load passes through OnLoadChanged too. Timer and signal
 * handlers hold a plain pointer to the guard; the destructor withdraws both, so the view must
 * still be alive at that point.
 */
#include "platform/page_load_guard.h"

#include <webkit2/webkit2.h>

#include "platform/web_context.h"
#include "platform/web_process_restart.h"

namespace lanling::platform {
namespace {

constexpr guint kNoAnswerSeconds = 30;

// Cancelled on purpose: replaced by a newer load, stopped, or handed to a
// download or to the decision not to show it.
bool CancelledOnPurpose(const GError* error) {
  // A null error matches neither, so it is treated as a real failure.
  return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
         g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

}  // namespace

PageLoadGuard::PageLoadGuard(WebKitWebView* view, const PixelRect& notice_area)
    : view_(view), notice_area_(notice_area) {
  g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(OnLoadFailed), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(OnWebProcessTerminated), this);
}

PageLoadGuard::~PageLoadGuard() {
  StopWaiting();
  g_signal_handlers_disconnect_by_data(view_, this);
}

void PageLoadGuard::Load(const std::string& address) {
  if (const std::optional<BadProxyVariable>& bad = BadProxySetting()) {
    // Retrying cannot help: the setting holds until the program starts again.
    ShowNotice({.address = address, .reason = BadProxyReason(bad->name, bad->value), .retry = false});
    return;
  }
  webkit_web_view_load_uri(view_, address.c_str());
}

void PageLoadGuard::ShowNotice(const LoadFailureNotice& notice) {
  StopWaiting();
  const std::string html = LoadFailureNoticeHtml(notice, notice_area_);
  // The notice stands in the failed page's place, under its address.
  const std::string content = notice.address.empty() ? "about:blank" : notice.address;
  // The view reports this address as its own from here on, so OnWebProcessTerminated finds the
  // failed page's address even while the notice is showing.
  webkit_web_view_load_alternate_html(view_, html.c_str(), content.c_str(), nullptr);
}

void PageLoadGuard::StopWaiting() {
  if (no_answer_timer_ != 0) g_source_remove(no_answer_timer_);
  no_answer_timer_ = 0;
}

void PageLoadGuard::OnLoadChanged(WebKitWebView* view, int event, PageLoadGuard* self) {
  switch (static_cast<WebKitLoadEvent>(event)) {
    case WEBKIT_LOAD_STARTED: {
      self->StopWaiting();
      const gchar* uri = webkit_web_view_get_uri(view);
      self->loading_ = uri != nullptr ? uri : "";
      self->no_answer_timer_ = g_timeout_add_seconds(kNoAnswerSeconds, OnNoAnswer, self);
      break;
    }
    // A commit already counts as the answer: a page that commits after 5 s and then loads slowly
    // gets no notice.
    case WEBKIT_LOAD_COMMITTED:
    case WEBKIT_LOAD_FINISHED:
      self->StopWaiting();
      break;
    // A redirect leaves the timer running, so the 30 s cover the whole chain, and loading_ keeps
    // the address read at the start.
    default:
      break;
  }
}

gboolean PageLoadGuard::OnNoAnswer(gpointer data) {
  auto* self = static_cast<PageLoadGuard*>(data);
  // The return value below ends this timer. Its id is cleared first, or StopWaiting inside
  // ShowNotice would remove the same source as well.
  self->no_answer_timer_ = 0;
  // The notice's own load replaces the one that waits.
  self->ShowNotice({.address = self->loading_,
                    .reason = "网站在 " + std::to_string(kNoAnswerSeconds) + " 秒内没有回应。"});
  return G_SOURCE_REMOVE;
}

gboolean PageLoadGuard::OnLoadFailed(WebKitWebView*, int, const char* uri, GError* error, PageLoadGuard* self) {
  self->StopWaiting();
  // TRUE tells WebKit the failure is handled, which keeps its own error page away.
  if (CancelledOnPurpose(error)) return TRUE;
  self->ShowNotice({.address = uri != nullptr ? uri : "", .reason = error != nullptr ? error->message : ""});
  return TRUE;
}

void PageLoadGuard::OnWebProcessTerminated(WebKitWebView* view, int reason, PageLoadGuard* self) {
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
  const auto now = std::chrono::steady_clock::now();
  // The decision needs the time of the previous end, empty the first time, so the new time is
  // stored only afterwards.
  const AfterWebProcessEnded next = DecideAfterWebProcessEnded(self->web_process_ended_, now);
  self->web_process_ended_ = now;
  const gchar* uri = webkit_web_view_get_uri(view);
  const std::string address = uri != nullptr ? uri : "";
  if (next == AfterWebProcessEnded::kShowNotice) {
    self->ShowNotice({.address = address, .reason = "显示网页的进程接连意外结束。"});
  } else if (!address.empty()) {
    // Going through Load applies the proxy check here as well.
    self->Load(address);
  }
}

}  // namespace lanling::platform
