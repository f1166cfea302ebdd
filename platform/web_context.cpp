#include "platform/web_context.h"

#include <sys/un.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lanling::platform {
namespace {

std::optional<BadProxyVariable> bad_proxy;

const char* Environment(const char* lower, const char* upper, const char** name = nullptr) {
  const char* chosen = lower;
  const char* value = std::getenv(lower);
  if (value == nullptr || *value == '\0') value = std::getenv(chosen = upper);
  if (name != nullptr) *name = chosen;
  return value != nullptr && *value != '\0' ? value : nullptr;
}

// The proxy a variable names; a value that names none is remembered, and
// nothing is loaded then: going round a proxy the user set would send the
// pages where the user did not want them.
std::optional<std::string> ProxyFromEnvironment(const char* lower, const char* upper) {
  const char* name = nullptr;
  const char* value = Environment(lower, upper, &name);
  if (value == nullptr) return std::nullopt;
  std::optional<std::string> proxy = ParseProxyAddress(value);
  if (!proxy && !bad_proxy) bad_proxy = BadProxyVariable{name, value};
  return proxy;
}

// Proxies: like other Linux programs, the browser takes http_proxy,
// https_proxy and no_proxy from the environment where they are set, and the
// desktop's proxy settings otherwise.
void ApplyProxyEnvironment() {
  const std::optional<std::string> http = ProxyFromEnvironment("http_proxy", "HTTP_PROXY");
  const std::optional<std::string> https = ProxyFromEnvironment("https_proxy", "HTTPS_PROXY");
  if (bad_proxy || (!http && !https)) return;

  std::vector<std::string> ignored;
  if (const char* no_proxy = Environment("no_proxy", "NO_PROXY")) {
    gchar** hosts = g_strsplit(no_proxy, ",", -1);
    for (gchar** host = hosts; *host != nullptr; ++host) {
      std::string entry = g_strstrip(*host);
      if (entry.empty()) continue;
      if (entry.front() == '.') entry = "*" + entry;
      ignored.push_back(entry);
    }
    g_strfreev(hosts);
  }
  std::vector<const gchar*> ignored_list;
  for (const auto& host : ignored) ignored_list.push_back(host.c_str());
  ignored_list.push_back(nullptr);

  WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(nullptr, ignored_list.data());
  if (http) webkit_network_proxy_settings_add_proxy_for_scheme(settings, "http", http->c_str());
  if (https) webkit_network_proxy_settings_add_proxy_for_scheme(settings, "https", https->c_str());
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

// WebKit runs the bubblewrap and D-Bus proxy it was built with, and when
// either cannot start it ends the program (g_error) at the first page. So the
// sandbox is turned on only after bubblewrap has shown that it can make one
// here (it may be missing, or refuse where user namespaces are off) and the
// proxies' sockets can be made.
constexpr const char* kBubblewrap = "/usr/bin/bwrap";
constexpr const char* kDbusProxy = "/usr/bin/xdg-dbus-proxy";

// The D-Bus proxies' sockets lie in the user's runtime folder, the longest as
// this, and a socket's path must fit a sockaddr_un.
constexpr std::string_view kLongestProxySocket = "/webkitgtk/a11y-proxy-XXXXXX";

std::optional<std::string> WhySandboxCannotStart() {
  if (!g_file_test(kDbusProxy, G_FILE_TEST_IS_EXECUTABLE)) return std::string(kDbusProxy) + " is missing";
  const std::string runtime = g_get_user_runtime_dir();
  if (runtime.size() + kLongestProxySocket.size() >= sizeof(sockaddr_un::sun_path))
    return "the runtime folder's path is too long for its sockets: " + runtime;
  const gchar* argv[] = {kBubblewrap, "--unshare-all", "--die-with-parent", "--ro-bind", "/", "/", "/bin/true", nullptr};
  gchar* error_output = nullptr;
  gint status = 0;
  GError* error = nullptr;
  const auto flags =
      static_cast<GSpawnFlags>(G_SPAWN_STDIN_FROM_DEV_NULL | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_CLOEXEC_PIPES);
  if (!g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, flags, nullptr, nullptr, nullptr, &error_output,
                    &status, &error)) {
    std::string why = error->message;
    g_error_free(error);
    return why;
  }
  std::string output = error_output != nullptr ? g_strstrip(error_output) : "";
  g_free(error_output);
  if (g_spawn_check_wait_status(status, nullptr)) return std::nullopt;
  output = output.substr(0, output.find('\n'));
  return output.empty() ? std::string(kBubblewrap) + " failed" : output;
}

void ApplySandbox() {
  if (const std::optional<std::string> why = WhySandboxCannotStart()) {
    g_printerr("lanling: web pages run without WebKit's sandbox, which cannot start here: %s\n", why->c_str());
    return;
  }
  webkit_web_context_set_sandbox_enabled(webkit_web_context_get_default(), TRUE);
}

}  // namespace

const std::optional<BadProxyVariable>& BadProxySetting() {
  ConfigureWebContextOnce();
  return bad_proxy;
}

void ConfigureWebContextOnce() {
  static const bool configured = [] {
    ApplyProxyEnvironment();
    ApplyCacheModel();
    ApplySandbox();
    return true;
  }();
  (void)configured;
}

}  // namespace lanling::platform
