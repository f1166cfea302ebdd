/* The engine's own cost for the start-up benchmark: a window of the player
 * window's size holding nothing but one WebKit view, which loads the page
 * given as its argument at once. WebKit is set up as the program sets it up
 * (sandbox, document-browser cache, music that starts by itself, the proxy
 * from http_proxy, shared-memory drawing on X11), so what lanling spends
 * beyond this is its own. */
#include <stdlib.h>
#include <webkit2/webkit2.h>

#include "player_sized_window.h"

int main(int argc, char** argv) {
  setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
  gtk_init(&argc, &argv);

  WebKitWebContext* context = webkit_web_context_get_default();
  if (g_file_test("/usr/bin/bwrap", G_FILE_TEST_IS_EXECUTABLE) &&
      g_file_test("/usr/bin/xdg-dbus-proxy", G_FILE_TEST_IS_EXECUTABLE))
    webkit_web_context_set_sandbox_enabled(context, TRUE);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_BROWSER);
  const char* proxy = g_getenv("http_proxy");
  if (proxy != NULL && *proxy != '\0') {
    WebKitNetworkProxySettings* settings = webkit_network_proxy_settings_new(proxy, NULL);
    webkit_website_data_manager_set_network_proxy_settings(webkit_web_context_get_website_data_manager(context),
                                                           WEBKIT_NETWORK_PROXY_MODE_CUSTOM, settings);
    webkit_network_proxy_settings_free(settings);
  }

  GtkWidget* window = new_player_sized_window("bare web view");

  WebKitWebsitePolicies* policies = webkit_website_policies_new_with_policies("autoplay", WEBKIT_AUTOPLAY_ALLOW, NULL);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "website-policies", policies, NULL));
  g_object_unref(policies);
  webkit_settings_set_media_playback_requires_user_gesture(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)), FALSE);
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), argc > 1 ? argv[1] : "about:blank");

  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  return 0;
}
