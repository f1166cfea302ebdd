#include "platform/downloads.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <stdio.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "platform/download_name.h"
#include "platform/page_rules.h"

namespace lanling::platform {
namespace {

constexpr char kGuardKey[] = "lanling-download-guard";
constexpr char kJobKey[] = "lanling-download-job";

// The view's latest navigations and whether the user's click or key press
// started each. A download comes out of a navigation (a clicked link, a
// link with a download attribute, a page's location = ...): the navigation
// for its address tells whether the user asked for it.
struct DownloadGuard {
  static constexpr std::size_t kRemembered = 8;
  std::deque<std::pair<std::string, bool>> navigations;  // newest first

  // A fragment names a place in a document, not another download.
  static std::string WithoutFragment(std::string_view address) {
    return std::string(address.substr(0, address.find('#')));
  }

  void Note(std::string_view address, bool user_gesture) {
    navigations.emplace_front(WithoutFragment(address), user_gesture);
    if (navigations.size() > kRemembered) navigations.pop_back();
  }

  // Whether the latest navigation to address was the user's; each one lets
  // one download through.
  bool TakeUserGesture(std::string_view address) {
    const std::string wanted = WithoutFragment(address);
    for (auto it = navigations.begin(); it != navigations.end(); ++it) {
      if (it->first != wanted) continue;
      const bool user_gesture = it->second;
      navigations.erase(it);
      return user_gesture;
    }
    return false;
  }
};

struct DownloadJob {
  bool allowed = false;
  bool failed = false;
  std::string chosen_path;   // where the user wants the file
  std::string partial_path;  // our own file that WebKit writes into
  bool replace = false;      // the user confirmed replacing a file at chosen_path
};

std::string AddressOf(WebKitDownload* download) {
  WebKitURIRequest* request = webkit_download_get_request(download);
  const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
  return uri != nullptr ? uri : "";
}

DownloadJob* JobOf(WebKitDownload* download) {
  return static_cast<DownloadJob*>(g_object_get_data(G_OBJECT(download), kJobKey));
}

const char* DownloadFolder() {
  const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (folder != nullptr && g_file_test(folder, G_FILE_TEST_IS_DIR)) return folder;
  return g_get_home_dir();
}

// The finished transfer takes the chosen name. A file that appeared there
// after the dialog, which the user did not agree to replace, stays.
void MoveIntoPlace(const DownloadJob& job) {
  int result = 0;
  if (job.replace) {
    result = g_rename(job.partial_path.c_str(), job.chosen_path.c_str());
  } else {
    result = renameat2(AT_FDCWD, job.partial_path.c_str(), AT_FDCWD, job.chosen_path.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL && !g_file_test(job.chosen_path.c_str(), G_FILE_TEST_EXISTS))
      result = g_rename(job.partial_path.c_str(), job.chosen_path.c_str());  // a file system without NOREPLACE
  }
  if (result != 0)
    g_printerr("lanling: the download stays in %s: cannot name it %s: %s\n", job.partial_path.c_str(),
               job.chosen_path.c_str(), g_strerror(errno));
}

void OnFailed(WebKitDownload* download, GError*, gpointer) {
  if (DownloadJob* job = JobOf(download)) job->failed = true;
}

void OnFinished(WebKitDownload* download, gpointer) {
  DownloadJob* job = JobOf(download);
  if (job == nullptr || job->partial_path.empty()) return;
  if (job->failed)
    g_unlink(job->partial_path.c_str());  // ours; WebKit has usually removed it already
  else
    MoveIntoPlace(*job);
}

// The user chose chosen_path: WebKit writes into a new empty file of our own
// beside it, which it may overwrite and, should the download fail, remove.
void StartInto(WebKitDownload* download, DownloadJob* job, const gchar* chosen_path) {
  gchar* folder = g_path_get_dirname(chosen_path);
  gchar* partial = g_build_filename(folder, ".lanling-download-XXXXXX", nullptr);
  g_free(folder);
  const int fd = g_mkstemp_full(partial, O_RDWR | O_CLOEXEC, 0666);
  if (fd < 0) {
    g_printerr("lanling: cannot save the download in %s: %s\n", chosen_path, g_strerror(errno));
    g_free(partial);
    webkit_download_cancel(download);
    return;
  }
  close(fd);
  job->chosen_path = chosen_path;
  job->partial_path = partial;
  job->replace = g_file_test(chosen_path, G_FILE_TEST_EXISTS);
  gchar* uri = g_filename_to_uri(partial, nullptr, nullptr);
  g_free(partial);
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, uri);
  g_free(uri);
}

void OnChosen(GtkNativeDialog* dialog, gint response, WebKitDownload* download) {
  gchar* path = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
  DownloadJob* job = JobOf(download);
  if (path != nullptr && job != nullptr)
    StartInto(download, job, path);
  else
    webkit_download_cancel(download);  // nothing was written yet
  g_free(path);
  g_object_unref(dialog);
  g_object_unref(download);
}

gboolean OnDecideDestination(WebKitDownload* download, gchar* suggested_name, gpointer) {
  DownloadJob* job = JobOf(download);
  if (job == nullptr || !job->allowed) {
    webkit_download_cancel(download);
    return TRUE;  // and never WebKit's default destination
  }
  WebKitWebView* view = webkit_download_get_web_view(download);
  GtkWidget* toplevel = view != nullptr ? gtk_widget_get_toplevel(GTK_WIDGET(view)) : nullptr;
  GtkFileChooserNative* dialog =
      gtk_file_chooser_native_new("另存为", GTK_IS_WINDOW(toplevel) ? GTK_WINDOW(toplevel) : nullptr,
                                  GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_folder(chooser, DownloadFolder());
  gtk_file_chooser_set_current_name(chooser, SafeFileName(suggested_name != nullptr ? suggested_name : "").c_str());
  g_signal_connect(dialog, "response", G_CALLBACK(OnChosen), g_object_ref(download));
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
  return TRUE;  // the destination follows once the user has chosen
}

void OnDownloadStarted(WebKitWebContext*, WebKitDownload* download, gpointer) {
  auto* job = new DownloadJob;
  g_object_set_data_full(G_OBJECT(download), kJobKey, job, [](gpointer data) { delete static_cast<DownloadJob*>(data); });
  g_signal_connect(download, "decide-destination", G_CALLBACK(OnDecideDestination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(OnFailed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(OnFinished), nullptr);

  const std::string address = AddressOf(download);
  WebKitWebView* view = webkit_download_get_web_view(download);
  auto* guard = view != nullptr ? static_cast<DownloadGuard*>(g_object_get_data(G_OBJECT(view), kGuardKey)) : nullptr;
  job->allowed = guard != nullptr && guard->TakeUserGesture(address);
  if (!job->allowed) {
    g_printerr("lanling: a download the page started by itself was cancelled: %s\n", AddressForLog(address).c_str());
    webkit_download_cancel(download);
  }
}

gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        DownloadGuard* guard) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const gchar* uri = request != nullptr ? webkit_uri_request_get_uri(request) : nullptr;
    if (uri != nullptr) guard->Note(uri, webkit_navigation_action_is_user_gesture(action));
  }
  return FALSE;  // only watching
}

}  // namespace

void GuardDownloads(WebKitWebView* view) {
  static const bool connected = [] {
    g_signal_connect(webkit_web_context_get_default(), "download-started", G_CALLBACK(OnDownloadStarted), nullptr);
    return true;
  }();
  (void)connected;
  auto* guard = new DownloadGuard;
  g_object_set_data_full(G_OBJECT(view), kGuardKey, guard, [](gpointer data) { delete static_cast<DownloadGuard*>(data); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), guard);
}

}  // namespace lanling::platform
