/*
 * Makes a WebKit view at the size stored in the control's definition and drives it by automation
 * calls. Invoke hands a call to dispatch_, whose callback turns the address into UTF-8 and loads
 * it through guard_, not on the view directly. The shared web context has to be set up before the
 * view is made.
 */
#include "platform/web_browser.h"

#include <webkit2/webkit2.h>

#include "common/browser_state.h"
#include "platform/downloads.h"
#include "platform/page_policy.h"
#include "platform/page_load_guard.h"
#include "platform/text.h"
#include "platform/web_context.h"

namespace lanling::platform {

WebBrowserControl::WebBrowserControl(const ControlDefinition& definition, OpenElsewhere open_elsewhere)
    : open_elsewhere_(std::move(open_elsewhere)),
      dispatch_([this](const std::u16string& address) {
        // guard_ is still null while dispatch_ is being built, so this may run only after the
        // constructor has set it.
        guard_->Load(Utf16ToUtf8(address));
      }) {
  ConfigureWebContextOnce();

  const BrowserPixelSize size = BrowserSizeInPixels(definition.browser_state.data());

  // The site's player page starts its music by itself.
  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "website-policies", policies, nullptr));
  g_object_unref(policies);
  // Turns the floating reference into one this control owns, which the destructor gives back.
  g_object_ref_sink(view_);
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);

  ApplyPagePolicy(view_, open_elsewhere_);
  GuardDownloads(view_);
  // Notices may use the whole box until ShowNoticesWithin sets the visible part.
  guard_ = std::make_unique<PageLoadGuard>(view_, PixelRect{0, 0, size.width, size.height});
  gtk_widget_set_size_request(GTK_WIDGET(view_), size.width, size.height);
}

WebBrowserControl::~WebBrowserControl() {
  guard_.reset();
  g_signal_handlers_disconnect_by_data(view_, this);
  g_object_unref(view_);
}

GtkWidget* WebBrowserControl::widget() const { return GTK_WIDGET(view_); }

void WebBrowserControl::ShowNoticesWithin(const PixelRect& area) { guard_->SetNoticeArea(area); }

void WebBrowserControl::Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) {
  dispatch_.Invoke(dispatch_id, arguments);
}

}  // namespace lanling::platform
