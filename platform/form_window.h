// One open window, built from its WindowDefinition: a GTK toplevel whose
// client area is a layout of exactly the stored size. Windowless controls
// (labels, images) are drawn on the client area itself; windowed controls
// (frames, push buttons, browsers, picture buttons) each get a window of their
// own, stacked above them. The client area cuts everything off at its edges.
#pragma once

#include <gtk/gtk.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/forms_runtime.h"
#include "common/window_model.h"

namespace lanling::platform {

class CaptionBar;
class DeferredBrowser;
class PictureButton;

class GtkForm final : public FormWindow {
 public:
  // What the form reports to the run time.
  class Events {
   public:
    virtual void Raise(GtkForm& form, std::string_view source, EventKind event) = 0;
    virtual void Activated(GtkForm& form) = 0;
    virtual void Closed(GtkForm& form) = 0;

   protected:
    ~Events() = default;
  };

  GtkForm(const WindowDefinition& definition, Events& events);
  ~GtkForm() override;
  GtkForm(const GtkForm&) = delete;
  GtkForm& operator=(const GtkForm&) = delete;

  std::string_view Name() const override { return definition_.name; }
  AutomationObject& Control(std::string_view name) override;

  const WindowDefinition& definition() const { return definition_; }
  GtkWindow* window() const { return window_; }
  bool closed() const { return window_ == nullptr; }

  // Places the window by its start-up position, shows it and makes it active.
  void Show();
  // Minimized, a window without a taskbar button is a caption bar at the
  // lower left of the desktop; one with a taskbar button is iconified.
  void Minimize();
  void Restore();
  void Close();

 private:
  void BuildControls();
  GtkWidget* BuildWindowedControl(const ControlDefinition& control);
  void StackWindowedControls();
  void FocusFirstInTabOrder();
  static gboolean BuildBrowsers(gpointer form);
  void DrawWindowless(cairo_t* cr);
  void DrawLabel(cairo_t* cr, const ControlDefinition& label);

  struct ClientPoint {
    int x = 0;
    int y = 0;
  };
  ClientPoint ClientPointOf(const GdkEventButton* event) const;

  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, GtkForm* self);
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, GtkForm* self);
  static gboolean OnButtonRelease(GtkWidget* widget, GdkEventButton* event, GtkForm* self);
  static void OnRealize(GtkWidget* widget, GtkForm* self);
  static void OnActiveChanged(GObject* object, GParamSpec* spec, GtkForm* self);
  static void OnDestroy(GtkWidget* widget, GtkForm* self);

  const WindowDefinition& definition_;
  Events& events_;
  GtkWindow* window_ = nullptr;
  GtkWidget* client_ = nullptr;
  GdkPixbuf* icon_ = nullptr;
  PangoFontDescription* label_font_ = nullptr;

  // Windowed controls' own windows, bottom to top.
  std::vector<GtkWidget*> stacked_hosts_;
  std::map<std::string_view, std::unique_ptr<AutomationObject>> objects_;
  std::vector<std::unique_ptr<PictureButton>> picture_buttons_;
  std::map<const ControlDefinition*, GdkPixbuf*> images_;
  std::map<const ControlDefinition*, GtkWidget*> focusable_;
  std::unique_ptr<CaptionBar> caption_bar_;
  // Browsers are built once the window has first been drawn, so that it
  // shows without waiting for WebKit; until then their boxes show the back
  // colour.
  struct UnbuiltBrowser {
    const ControlDefinition* control;
    DeferredBrowser* browser;
    GtkWidget* host;
  };
  std::vector<UnbuiltBrowser> unbuilt_browsers_;
  ColourValue back_colour_;
  guint build_browsers_ = 0;
  int restore_x_ = 0;
  int restore_y_ = 0;

  // A label's Click is a press and release of one button over its box.
  const ControlDefinition* pressed_label_ = nullptr;
  guint pressed_button_ = 0;
};

}  // namespace lanling::platform
