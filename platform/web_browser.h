// The embedded web browser: a WebKit web view that starts with its stored
// size and no page, and is driven as an automation object (member 104,
// Navigate). Its page loads are watched so that failures show a notice.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <memory>
#include <string>

#include "common/window_model.h"
#include "platform/browser_dispatch.h"
#include "platform/client_area.h"

typedef struct _WebKitWebView WebKitWebView;

namespace lanling::platform {

class PageLoadGuard;

class WebBrowserControl : public AutomationObject {
 public:
  // A page's request for a new window, or a mail link the user clicks, goes
  // to open_elsewhere, as the address it wants to show (see page_policy.h);
  // the page itself stays as it is.
  using OpenElsewhere = std::function<void(const std::string& address)>;

  WebBrowserControl(const ControlDefinition& definition, OpenElsewhere open_elsewhere);
  ~WebBrowserControl() override;
  WebBrowserControl(const WebBrowserControl&) = delete;
  WebBrowserControl& operator=(const WebBrowserControl&) = delete;

  GtkWidget* widget() const;

  // Where the window shows the page, in its coordinates: notices go there.
  void ShowNoticesWithin(const PixelRect& area);

  void Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) override;

 private:
  WebKitWebView* view_ = nullptr;
  OpenElsewhere open_elsewhere_;
  BrowserDispatch dispatch_;
  std::unique_ptr<PageLoadGuard> guard_;
};

}  // namespace lanling::platform
