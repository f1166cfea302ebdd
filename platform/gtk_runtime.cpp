#include "platform/gtk_runtime.h"

#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "common/forms_runtime.h"
#include "platform/activation_tracker.h"
#include "platform/error_report.h"
#include "platform/form_window.h"
#include "platform/message_box.h"
#include "platform/start_program.h"
#include "platform/text.h"
#include "platform/webkit_workarounds.h"

// Last: Xlib's macros would clash with the names above.
#include <gdk/gdkx.h>

namespace lanling::platform {
namespace {

class GtkFormsRuntime final : public FormsRuntime, public GtkForm::Events {
 public:
  explicit GtkFormsRuntime(const ProjectDescription& project) : project_(project) {}

  [[noreturn]] void Run() {
    const WindowDefinition* startup = nullptr;
    for (const WindowDefinition* window : project_.windows)
      if (window->name == project_.startup_window) startup = window;
    if (startup == nullptr) {
      std::fprintf(stderr, "lanling: no start-up window \"%.*s\"\n", static_cast<int>(project_.startup_window.size()),
                   project_.startup_window.data());
      std::exit(EXIT_FAILURE);
    }
    Guarded([&] { OpenWindow(*startup); });
    gtk_main();
    std::exit(EXIT_SUCCESS);
  }

  // ---- FormsRuntime ----

  void OpenWindow(const WindowDefinition& definition) override {
    auto form = std::make_unique<GtkForm>(definition, *this);
    GtkForm& shown = *form;
    forms_.push_back(std::move(form));
    shown.Show();
    if (activation_.OnShown(&shown)) Raise(shown, kFormSource, EventKind::Activate);
  }

  std::int32_t SetWindowState(FormWindow& window, std::int32_t state) override {
    GtkForm* form = Find(window);
    if (form == nullptr || form->closed()) return -1;
    switch (state) {
      case kWindowStateNormal: form->Restore(); return kStatusSuccess;
      case kWindowStateMinimized: form->Minimize(); return kStatusSuccess;
      default: return -1;
    }
  }

  std::int32_t ShowMessageBox(std::u16string_view prompt, std::uint32_t style, std::u16string_view title,
                              std::optional<std::u16string_view>, std::optional<std::int32_t>) override {
    return RunMessageBox(ActiveWindow(), Utf16ToUtf8(prompt), style, Utf16ToUtf8(title));
  }

  double StartProgram(std::u16string_view command_line, std::int32_t) override {
    // The window style has no meaning here: the opened program shows itself.
    return StartCommandLine(command_line);
  }

  std::int32_t UnloadWindow(FormWindow& window) override {
    GtkForm* form = Find(window);
    if (form == nullptr || form->closed()) return -1;
    form->Close();
    return kStatusSuccess;
  }

  void EndProgram() override {
    for (auto& form : forms_) form.reset();
    std::exit(EXIT_SUCCESS);
  }

  void CallByDispatchId(AutomationObject& object, std::int32_t dispatch_id,
                        std::span<const Variant> arguments) override {
    object.Invoke(dispatch_id, arguments);
  }

 private:
  // ---- GtkForm::Events ----

  void Raise(GtkForm& form, std::string_view source, EventKind event) override {
    const Handler handler = form.definition().FindHandler(source, event);
    if (handler != nullptr) Guarded([&] { handler(*this, form); });
  }

  void Activated(GtkForm& form) override {
    if (activation_.OnActivated(&form)) Raise(form, kFormSource, EventKind::Activate);
  }

  void Closed(GtkForm& form) override {
    activation_.OnClosed(&form);
    // The window object outlives the handler that closed it: free it later.
    if (idle_ == 0) idle_ = g_idle_add(&GtkFormsRuntime::CollectClosed, this);
  }

  static gboolean CollectClosed(gpointer data) {
    auto* self = static_cast<GtkFormsRuntime*>(data);
    self->idle_ = 0;
    std::erase_if(self->forms_, [](const std::unique_ptr<GtkForm>& form) { return form->closed(); });
    // With its last window closed the program ends.
    if (self->forms_.empty()) std::exit(EXIT_SUCCESS);
    return G_SOURCE_REMOVE;
  }

  // ---- helpers ----

  // Runs a handler; an error that it does not trap is reported and ends the program.
  template <typename F>
  void Guarded(F&& run) {
    try {
      run();
    } catch (const RuntimeError& error) {
      ReportUntrappedError(ActiveWindow(), error);
    } catch (const std::bad_alloc&) {
      ReportUntrappedError(ActiveWindow(), errors::OutOfMemory());
    }
  }

  GtkForm* Find(FormWindow& window) {
    for (auto& form : forms_)
      if (form.get() == &window) return form.get();
    return nullptr;
  }

  GtkWindow* ActiveWindow() {
    for (auto& form : forms_)
      if (!form->closed() && gtk_window_is_active(form->window())) return form->window();
    for (auto& form : forms_)
      if (!form->closed() && gtk_widget_get_visible(GTK_WIDGET(form->window()))) return form->window();
    return nullptr;
  }

  const ProjectDescription& project_;
  std::vector<std::unique_ptr<GtkForm>> forms_;
  ActivationTracker activation_;
  guint idle_ = 0;
};

}  // namespace

void RunProject(const ProjectDescription& project) {
  // Only on an X server can a program place its windows, keep one off the
  // taskbar and put the caption bar of a minimized window where it belongs.
  // So X is taken wherever one is reachable (on a Wayland desktop, XWayland)
  // and Wayland only where none is. A GDK_BACKEND that the user set still
  // decides: that is a choice made on purpose.
  gdk_set_allowed_backends("x11,*");
  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "lanling: cannot open the display\n");
    std::exit(EXIT_FAILURE);
  }
  GdkDisplay* display = gdk_display_get_default();
  if (!GDK_IS_X11_DISPLAY(display))
    std::fprintf(stderr,
                 "lanling: no X server reachable, so the windows are on Wayland, where their places and the player "
                 "window's missing taskbar button cannot be kept\n");
  ApplyWebKitWorkarounds(display);
  static GtkFormsRuntime runtime(project);
  runtime.Run();
}

}  // namespace lanling::platform
