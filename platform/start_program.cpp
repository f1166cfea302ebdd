/*
 * Starts child processes without waiting for them. StartCommandLine splits a line into words, maps
 * the first to a program and raises an error on failure, while OpenInSystemBrowser runs xdg-open
 * and only logs. Both go through Spawn, which reports failure by returning 0 and filling in the
 * error, so each caller has to clear it.
 */
#include "platform/start_program.h"

#include <glib.h>

#include <vector>

#include "common/forms_runtime.h"
#include "platform/command_line.h"
#include "platform/own_environment.h"
#include "platform/page_rules.h"
#include "platform/text.h"

namespace lanling::platform {
namespace {

// Starts argv[0] looked up on PATH; returns its process id, or 0.
GPid Spawn(const std::vector<std::string>& words, GError** error) {
  // These pointers borrow from words, which must stay unchanged until the spawn call returns.
  std::vector<gchar*> argv;
  for (const auto& word : words) argv.push_back(const_cast<gchar*>(word.c_str()));
  argv.push_back(nullptr);
  // The user's environment, without what the program set for its own WebKit.
  const std::vector<std::string> environment = LaunchEnvironment();
  std::vector<gchar*> envp;
  for (const auto& entry : environment) envp.push_back(const_cast<gchar*>(entry.c_str()));
  envp.push_back(nullptr);
  GPid pid = 0;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
  if (!g_spawn_async(nullptr, argv.data(), envp.data(), flags, nullptr, nullptr, &pid, error)) return 0;
  // The flag above leaves the child unreaped; this watch reaps it once the main loop sees it end.
  g_child_watch_add(pid, [](GPid child, gint, gpointer) { g_spawn_close_pid(child); }, nullptr);
  return pid;
}

}  // namespace

double StartCommandLine(std::u16string_view command_line) {
  const std::vector<std::u16string> words = SplitCommandLine(command_line);
  if (words.empty() || words.front().empty()) throw errors::FileNotFound();
  std::vector<std::string> argv;
  argv.push_back(Utf16ToUtf8(ProgramFor(words.front())));
  for (std::size_t i = 1; i < words.size(); ++i) argv.push_back(Utf16ToUtf8(words[i]));

  GError* error = nullptr;
  const GPid pid = Spawn(argv, &error);
  if (pid == 0) {
    g_clear_error(&error);
    throw errors::FileNotFound();
  }
  return static_cast<double>(pid);
}

// Only a failed start is logged; the exit status of xdg-open itself is ignored.
void OpenInSystemBrowser(const std::string& address) {
  GError* error = nullptr;
  if (Spawn({"xdg-open", address}, &error) == 0) {
    g_printerr("lanling: cannot open %s: %s\n", AddressForLog(address).c_str(),
               error != nullptr ? error->message : "?");
    g_clear_error(&error);
  }
}

}  // namespace lanling::platform
