#include "platform/web_context.h"

#include <webkit2/webkit2.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace

void ConfigureWebContextOnce() {
  static const bool configured = [] {
    ApplyProxyEnvironment();
    ApplyCacheModel();
    return true;
  }();
  (void)configured;
}

}  // namespace lanling::platform
