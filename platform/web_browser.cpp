#include "platform/web_browser.h"

#include <webkit2/webkit2.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "common/browser_state.h"
#include "platform/text.h"

namespace lanling::platform {
namespace {

const char* Environment(const char* lower, const char* upper) {
  const char* value = std::getenv(lower);
  if (value == nullptr || *value == '\0') value = std::getenv(upper);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::string ProxyUri(std::string_view value) {
  std::string uri(value);
  if (uri.find("://") == std::string::npos) uri.insert(0, "http://");
  return uri;
}

// Proxies: like other Linux programs, the browser takes http_proxy,
// https_proxy and no_proxy from the environment where they are set, and the
// desktop's proxy settings otherwise.
void ApplyProxyEnvironment() {
  const char* http = Environment("http_proxy", "HTTP_PROXY");
  const char* https = Environment("https_proxy", "HTTPS_PROXY");
  if (http == nullptr && https == nullptr) return;

  std::vector<std::string> ignored;
  if (const char* no_proxy = Environment("no_proxy", "NO_PROXY")) {
    gchar** hosts = g_strsplit(no_proxy, ",", -1);
    for (gchar** host = hosts; *host != nullptr; ++host) {
      std::string entry = g_strstrip(*host);
      if (entry.empty()) continue;
      if (entry.front() == '.') entry.insert(0, "*");
      ignored.push_back(entry);
    }
    g_strfreev(hosts);
  }
  std::vector<const gchar*> ignored_list;
  for (const auto& host : ignored) ignored_list.push_back(host.c_str());
  ignored_list.push_back(nullptr);

  WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(nullptr, ignored_list.data());
  if (http != nullptr) webkit_network_proxy_settings_add_proxy_for_scheme(settings, "http", ProxyUri(http).c_str());
  if (https != nullptr)
    webkit_network_proxy_settings_add_proxy_for_scheme(settings, "https", ProxyUri(https).c_str());
  WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(webkit_web_context_get_default());
  webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, settings);
  webkit_network_proxy_settings_free(settings);
}

// The browser shows one page and never goes back or forth: a document
// browser's cache still keeps resources on disk but holds no earlier pages in
// memory, which saves some 10 MiB against a web browser's cache.
void ApplyCacheModel() {
  webkit_web_context_set_cache_model(webkit_web_context_get_default(), WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
}

// Every browser of the program shares the default web context: set it up
// once, before the first browser is made.
void ConfigureWebContextOnce() {
  static const bool configured = [] {
    ApplyProxyEnvironment();
    ApplyCacheModel();
    return true;
  }();
  (void)configured;
}

}  // namespace

WebBrowserControl::WebBrowserControl(const ControlDefinition& definition, OpenElsewhere open_elsewhere)
    : open_elsewhere_(std::move(open_elsewhere)),
      dispatch_([this](const std::u16string& address) {
        webkit_web_view_load_uri(view_, Utf16ToUtf8(address).c_str());
      }) {
  ConfigureWebContextOnce();

  const BrowserExtents extents = ReadBrowserExtents(definition.browser_state.data());
  width_ = HimetricToPixels(extents.width_himetric);
  height_ = HimetricToPixels(extents.height_himetric);

  // The site's player page starts its music by itself.
  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, nullptr);
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "website-policies", policies, nullptr));
  g_object_unref(policies);
  g_object_ref_sink(view_);
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);

  g_signal_connect(view_, "create", G_CALLBACK(OnCreate), this);
  gtk_widget_set_size_request(GTK_WIDGET(view_), width_, height_);
}

WebBrowserControl::~WebBrowserControl() {
  g_signal_handlers_disconnect_by_data(view_, this);
  g_object_unref(view_);
}

GtkWidget* WebBrowserControl::widget() const { return GTK_WIDGET(view_); }

void WebBrowserControl::Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) {
  dispatch_.Invoke(dispatch_id, arguments);
}

GtkWidget* WebBrowserControl::OnCreate(WebKitWebView*, void* navigation_action, WebBrowserControl* self) {
  auto* action = static_cast<WebKitNavigationAction*>(navigation_action);
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  if (uri != nullptr && *uri != '\0' && self->open_elsewhere_) self->open_elsewhere_(uri);
  return nullptr;  // no new view: the page stays as it is
}

}  // namespace lanling::platform
