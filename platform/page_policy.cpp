#include "platform/page_policy.h"

#include <webkit2/webkit2.h>

#include <cstdint>

#include "platform/page_rules.h"

namespace lanling::platform {
namespace {

struct PagePolicy {
  OpenAddress open_elsewhere;
  // Each press of a mouse button or a key in the view is one user action; a
  // page gets at most one launch from each, however often its handler asks.
  std::uint64_t user_actions = 0;
  std::uint64_t last_launch_action = 0;
};

gboolean OnUserAction(GtkWidget*, GdkEvent*, PagePolicy* policy) {
  ++policy->user_actions;
  return FALSE;  // the page gets the event as before
}

void Drop(const char* what, const gchar* address) {
  g_printerr("lanling: a page's %s was dropped: %s\n", what, AddressForLog(address != nullptr ? address : "").c_str());
}

// Hands address to the opener when this user action has launched nothing yet.
void LaunchOnce(PagePolicy* policy, const gchar* address) {
  if (policy->user_actions == policy->last_launch_action) {
    Drop("second launch for one click", address);
    return;
  }
  policy->last_launch_action = policy->user_actions;
  if (policy->open_elsewhere) policy->open_elsewhere(address);
}

const gchar* AddressOf(WebKitNavigationAction* action) {
  WebKitURIRequest* request = webkit_navigation_action_get_request(action);
  const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  return uri != nullptr ? uri : "";
}

// A new window: the address goes to the desktop's opener and the page stays.
// WebKit asks only for windows that a user gesture opened, as scripts may not
// open windows by themselves; the gesture test here keeps that so.
GtkWidget* OnCreate(WebKitWebView*, WebKitNavigationAction* action, PagePolicy* policy) {
  const gchar* address = AddressOf(action);
  if (!webkit_navigation_action_is_user_gesture(action))
    Drop("new window without a click", address);
  else if (!OpensInSystemBrowser(address))
    Drop("new window", address);
  else
    LaunchOnce(policy, address);
  return nullptr;  // no new view
}

// The page's main document in answer to a load: the only request that says
// it is for the page itself, not for a frame.
gboolean DecideMainDocument(WebKitPolicyDecision* decision) {
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  if (!webkit_response_policy_decision_is_main_frame_main_resource(response)) return FALSE;
  WebKitURIRequest* request = webkit_response_policy_decision_get_request(response);
  const gchar* address = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  if (address == nullptr || MainPageMayShow(address)) return FALSE;
  Drop("navigation", address);
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        PagePolicy* policy) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return DecideMainDocument(decision);
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const gchar* address = AddressOf(action);
  switch (RuleForNavigation(address, webkit_navigation_action_is_user_gesture(action))) {
    case NavigationRule::kLoad:
      return FALSE;  // WebKit's own handling
    case NavigationRule::kOpenElsewhere:
      LaunchOnce(policy, address);
      break;
    case NavigationRule::kIgnore:
      Drop("navigation", address);
      break;
  }
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

}  // namespace

void ApplyPagePolicy(WebKitWebView* view, OpenAddress open_elsewhere) {
  auto* policy = new PagePolicy{std::move(open_elsewhere)};
  g_object_set_data_full(G_OBJECT(view), "lanling-page-policy", policy,
                         [](gpointer data) { delete static_cast<PagePolicy*>(data); });
  // Scripts may not open windows by themselves (WebKit's default, kept).
  webkit_settings_set_javascript_can_open_windows_automatically(webkit_web_view_get_settings(view), FALSE);
  g_signal_connect(view, "button-press-event", G_CALLBACK(OnUserAction), policy);
  g_signal_connect(view, "key-press-event", G_CALLBACK(OnUserAction), policy);
  g_signal_connect(view, "create", G_CALLBACK(OnCreate), policy);
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), policy);
}

}  // namespace lanling::platform
