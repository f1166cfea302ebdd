#include "platform/form_window.h"

#include <cmath>
#include <functional>
#include <limits>

#include "platform/caption_bar.h"
#include "platform/client_area.h"
#include "platform/deferred_browser.h"
#include "platform/frame_placement.h"
#include "platform/label_text.h"
#include "platform/picture_button.h"
#include "platform/pictures.h"
#include "platform/system_colours.h"
#include "platform/visible_page_area.h"

namespace lanling::platform {
namespace {

// A control the handlers may name but whose members the program never calls.
class InertControl final : public AutomationObject {
 public:
  void Invoke(std::int32_t, std::span<const Variant>) override { throw errors::UnsupportedMember(); }
};

// A windowed control's own window: an event box of the control's full box,
// placed on the client area, which cuts it off at its edges.
GtkWidget* NewHost(int width, int height) {
  GtkWidget* host = gtk_event_box_new();
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(host), TRUE);
  gtk_widget_set_size_request(host, width, height);
  return host;
}

// A push button takes exactly its stored box: the theme's minimum height and
// padding would make it taller, and its shadow would reach outside the box.
void FitButtonToItsBox(GtkWidget* button) {
  static GtkCssProvider* const kFit = [] {
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "button { min-height: 0; min-width: 0; padding: 0 2px; box-shadow: none; }",
                                    -1, nullptr);
    return provider;
  }();
  gtk_style_context_add_provider(gtk_widget_get_style_context(button), GTK_STYLE_PROVIDER(kFit),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

// A push button clicks on a left click or the space bar only: GTK would also
// press a focused button on Return and Enter, as though it were the default.
gboolean SwallowEnterKeys(GtkWidget*, GdkEventKey* event, gpointer) {
  switch (event->keyval) {
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_ISO_Enter:
      return TRUE;
    default:
      return FALSE;
  }
}

gboolean FillWithColour(GtkWidget* widget, cairo_t* cr, gpointer colour) {
  const GdkRGBA rgba = ResolveColour(widget, *static_cast<const ColourValue*>(colour));
  gdk_cairo_set_source_rgba(cr, &rgba);
  cairo_paint(cr);
  if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget))) gtk_container_propagate_draw(GTK_CONTAINER(widget), child, cr);
  return TRUE;
}

// What the window manager may do with a window. A framed window can be moved
// by its title bar and closed; its buttons follow MinButton and MaxButton. A
// window without a frame has nothing to drag it by and keeps its place: the
// window manager may only close it.
void SetWindowManagerHints(GdkWindow* gdk_window, const WindowDefinition& definition) {
  if (definition.border_style == BorderStyle::None) {
    gdk_window_set_functions(gdk_window, GDK_FUNC_CLOSE);
    return;
  }
  auto functions = static_cast<GdkWMFunction>(GDK_FUNC_MOVE | GDK_FUNC_CLOSE);
  auto decorations = static_cast<GdkWMDecoration>(GDK_DECOR_BORDER | GDK_DECOR_TITLE | GDK_DECOR_MENU);
  if (definition.min_button.value_or(true)) {
    functions = static_cast<GdkWMFunction>(functions | GDK_FUNC_MINIMIZE);
    decorations = static_cast<GdkWMDecoration>(decorations | GDK_DECOR_MINIMIZE);
  }
  if (definition.max_button.value_or(true)) {
    functions = static_cast<GdkWMFunction>(functions | GDK_FUNC_MAXIMIZE);
    decorations = static_cast<GdkWMDecoration>(decorations | GDK_DECOR_MAXIMIZE);
  }
  gdk_window_set_functions(gdk_window, functions);
  gdk_window_set_decorations(gdk_window, decorations);
}

}  // namespace

GtkForm::GtkForm(const WindowDefinition& definition, Events& events)
    : definition_(definition), events_(events), back_colour_(definition.BackColour()) {
  const PixelRect client = ClientRect(definition);

  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, std::string(definition.caption).c_str());
  gtk_window_set_decorated(window_, definition.border_style != BorderStyle::None);
  gtk_window_set_resizable(window_, FALSE);
  gtk_window_set_skip_taskbar_hint(window_, !definition.ShowsInTaskbar());
  gtk_window_set_skip_pager_hint(window_, !definition.ShowsInTaskbar());
  if (!definition.icon.empty()) {
    icon_ = LoadPicture(definition.icon);
    gtk_window_set_icon(window_, icon_);
  }

  gchar* desktop_font = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-font-name", &desktop_font, nullptr);
  label_font_ = DefaultLabelFont(desktop_font);
  g_free(desktop_font);

  client_ = gtk_layout_new(nullptr, nullptr);
  gtk_layout_set_size(GTK_LAYOUT(client_), client.width, client.height);
  gtk_widget_set_size_request(client_, client.width, client.height);
  gtk_widget_add_events(client_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK);
  g_signal_connect(client_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(client_, "button-press-event", G_CALLBACK(OnButtonPress), this);
  g_signal_connect(client_, "button-release-event", G_CALLBACK(OnButtonRelease), this);
  gtk_container_add(GTK_CONTAINER(window_), client_);

  BuildControls();

  g_signal_connect(window_, "realize", G_CALLBACK(OnRealize), this);
  g_signal_connect(window_, "notify::is-active", G_CALLBACK(OnActiveChanged), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(OnDestroy), this);
}

GtkForm::~GtkForm() {
  if (build_browsers_ != 0) g_source_remove(build_browsers_);
  caption_bar_.reset();
  if (window_ != nullptr) {
    g_signal_handlers_disconnect_by_data(window_, this);
    g_signal_handlers_disconnect_by_data(client_, this);
    gtk_widget_destroy(GTK_WIDGET(window_));
  }
  for (auto& [control, pixbuf] : images_) g_object_unref(pixbuf);
  if (icon_ != nullptr) g_object_unref(icon_);
  pango_font_description_free(label_font_);
}

AutomationObject& GtkForm::Control(std::string_view name) {
  const auto found = objects_.find(name);
  if (found == objects_.end()) throw errors::ObjectRequired();
  return *found->second;
}

void GtkForm::BuildControls() {
  for (const auto& control : definition_.controls) {
    if (control.kind == ControlKind::Image && !control.picture.empty())
      images_[&control] = LoadPicture(control.picture);
    if (control.kind != ControlKind::WebBrowser) objects_[control.name] = std::make_unique<InertControl>();
  }
  for (const ControlDefinition* control : WindowedBottomToTop(definition_)) {
    GtkWidget* host = BuildWindowedControl(*control);
    const PixelRect box = ControlRect(*control);
    gtk_layout_put(GTK_LAYOUT(client_), host, box.x, box.y);
    stacked_hosts_.push_back(host);
  }
}

GtkWidget* GtkForm::BuildWindowedControl(const ControlDefinition& control) {
  const PixelRect box = ControlRect(control);
  switch (control.kind) {
    case ControlKind::WebBrowser: {
      auto browser = std::make_unique<DeferredBrowser>(control, VisiblePageArea(definition_, control));
      GtkWidget* host = NewHost(browser->width(), browser->height());
      g_signal_connect(host, "draw", G_CALLBACK(FillWithColour), &back_colour_);
      unbuilt_browsers_.push_back({&control, browser.get(), host});
      objects_[control.name] = std::move(browser);
      return host;
    }
    case ControlKind::PictureButton: {
      const std::string_view name = control.name;
      auto button = std::make_unique<PictureButton>(*control.button_settings, box.width, box.height,
                                                    [this, name] { events_.Raise(*this, name, EventKind::Press); });
      GtkWidget* host = button->widget();
      picture_buttons_.push_back(std::move(button));
      return host;
    }
    case ControlKind::CommandButton: {
      GtkWidget* host = NewHost(box.width, box.height);
      GtkWidget* button = gtk_button_new_with_label(std::string(control.caption.value_or("")).c_str());
      gtk_widget_set_size_request(button, box.width, box.height);
      FitButtonToItsBox(button);
      g_signal_connect(button, "key-press-event", G_CALLBACK(SwallowEnterKeys), nullptr);
      auto* click = new std::function<void()>([this, name = control.name] { events_.Raise(*this, name, EventKind::Click); });
      g_signal_connect_data(button, "clicked", G_CALLBACK(+[](GtkButton*, std::function<void()>* f) { (*f)(); }), click,
                            [](gpointer f, GClosure*) { delete static_cast<std::function<void()>*>(f); },
                            GConnectFlags{});
      gtk_container_add(GTK_CONTAINER(host), button);
      focusable_[&control] = button;
      return host;
    }
    case ControlKind::Frame:
    default: {
      // Over its back colour a frame draws its border and caption, unless it has no border.
      GtkWidget* host = NewHost(box.width, box.height);
      const ColourValue* colour = control.back_color ? &*control.back_color : &kButtonFaceColour;
      g_signal_connect(host, "draw", G_CALLBACK(FillWithColour), const_cast<ColourValue*>(colour));
      if (control.border_style.value_or(1) != 0)
        gtk_container_add(GTK_CONTAINER(host), gtk_frame_new(std::string(control.caption.value_or("")).c_str()));
      return host;
    }
  }
}

void GtkForm::Show() {
  // The program's windows have no owner: centred on the screen.
  if (definition_.start_up_position == 1) {
    const PixelRect client = ClientRect(definition_);
    PlaceCentredOnScreen(window_, client.width, client.height);
  }
  gtk_widget_show_all(GTK_WIDGET(window_));
  StackWindowedControls();
  FocusFirstInTabOrder();
  gtk_window_present(window_);
  // Out to the X server now, before anything can keep the main loop busy.
  gdk_display_flush(gtk_widget_get_display(GTK_WIDGET(window_)));
}

gboolean GtkForm::BuildBrowsers(gpointer form) {
  auto* self = static_cast<GtkForm*>(form);
  self->build_browsers_ = 0;
  // The first frame goes out before WebKit is loaded.
  gdk_display_flush(gtk_widget_get_display(GTK_WIDGET(self->window_)));
  for (const UnbuiltBrowser& unbuilt : self->unbuilt_browsers_) {
    GtkWidget* view = unbuilt.browser->Build();
    gtk_container_add(GTK_CONTAINER(unbuilt.host), view);
    gtk_widget_show(view);
    self->focusable_[unbuilt.control] = view;
  }
  self->unbuilt_browsers_.clear();
  // A browser first in the tab order gets the focus its window's showing
  // kept for it, unless the focus has gone somewhere since.
  if (gtk_window_get_focus(self->window_) == nullptr) self->FocusFirstInTabOrder();
  return G_SOURCE_REMOVE;
}

void GtkForm::StackWindowedControls() {
  for (GtkWidget* host : stacked_hosts_)
    if (GdkWindow* own = gtk_widget_get_window(host)) gdk_window_raise(own);
}

// Labels, frames, images and picture buttons take no focus: the first push
// button or browser in the tab order gets it; a browser not yet built gets it
// once it is.
void GtkForm::FocusFirstInTabOrder() {
  const ControlDefinition* first = nullptr;
  const auto consider = [&first](const ControlDefinition* control) {
    if (first == nullptr || control->tab_index.value_or(std::numeric_limits<std::int16_t>::max()) <
                                first->tab_index.value_or(std::numeric_limits<std::int16_t>::max()))
      first = control;
  };
  for (const auto& [control, widget] : focusable_) consider(control);
  for (const UnbuiltBrowser& unbuilt : unbuilt_browsers_) consider(unbuilt.control);
  if (const auto found = focusable_.find(first); found != focusable_.end()) gtk_widget_grab_focus(found->second);
}

void GtkForm::Minimize() {
  if (definition_.ShowsInTaskbar()) {
    gtk_window_iconify(window_);
    return;
  }
  if (caption_bar_) return;
  gtk_window_get_position(window_, &restore_x_, &restore_y_);
  gtk_widget_hide(GTK_WIDGET(window_));
  caption_bar_ = std::make_unique<CaptionBar>(std::string(definition_.caption), icon_, [this] { Restore(); });
}

void GtkForm::Restore() {
  if (!caption_bar_) {
    gtk_window_deiconify(window_);
    return;
  }
  caption_bar_.reset();
  gtk_window_move(window_, restore_x_, restore_y_);
  gtk_widget_show(GTK_WIDGET(window_));
  gtk_window_move(window_, restore_x_, restore_y_);
  StackWindowedControls();
  gtk_window_present(window_);
}

void GtkForm::Close() {
  if (window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window_));  // OnDestroy clears window_
}

void GtkForm::OnDestroy(GtkWidget*, GtkForm* self) {
  if (self->build_browsers_ != 0) g_source_remove(self->build_browsers_);
  self->build_browsers_ = 0;
  self->unbuilt_browsers_.clear();
  self->caption_bar_.reset();
  self->window_ = nullptr;
  self->client_ = nullptr;
  self->events_.Closed(*self);
}

// The window manager reads the hints when the window is first shown.
void GtkForm::OnRealize(GtkWidget* widget, GtkForm* self) {
  SetWindowManagerHints(gtk_widget_get_window(widget), self->definition_);
}

void GtkForm::OnActiveChanged(GObject*, GParamSpec*, GtkForm* self) {
  if (self->window_ != nullptr && gtk_window_is_active(self->window_)) self->events_.Activated(*self);
}

gboolean GtkForm::OnDraw(GtkWidget* widget, cairo_t* cr, GtkForm* self) {
  if (!self->unbuilt_browsers_.empty() && self->build_browsers_ == 0)
    self->build_browsers_ = g_idle_add(&GtkForm::BuildBrowsers, self);
  if (gtk_cairo_should_draw_window(cr, gtk_layout_get_bin_window(GTK_LAYOUT(widget)))) self->DrawWindowless(cr);
  return FALSE;  // the windowed controls are drawn over it
}

void GtkForm::DrawWindowless(cairo_t* cr) {
  const GdkRGBA back = ResolveColour(client_, definition_.BackColour());
  gdk_cairo_set_source_rgba(cr, &back);
  cairo_paint(cr);

  for (const ControlDefinition* control : WindowlessBottomToTop(definition_)) {
    const PixelRect visible = VisibleRect(definition_, *control);
    if (visible.Empty()) continue;
    cairo_save(cr);
    cairo_rectangle(cr, visible.x, visible.y, visible.width, visible.height);
    cairo_clip(cr);
    if (control->kind == ControlKind::Label) {
      DrawLabel(cr, *control);
    } else if (const auto image = images_.find(control); image != images_.end()) {
      // Drawn at its own size, not stretched.
      const PixelRect box = ControlRect(*control);
      gdk_cairo_set_source_pixbuf(cr, image->second, box.x, box.y);
      cairo_paint(cr);
    }
    cairo_restore(cr);
  }
}

void GtkForm::DrawLabel(cairo_t* cr, const ControlDefinition& label) {
  const PixelRect box = ControlRect(label);
  if (label.back_style.value_or(1) != 0) {
    const GdkRGBA back = ResolveColour(client_, label.back_color.value_or(kButtonFaceColour));
    gdk_cairo_set_source_rgba(cr, &back);
    cairo_paint(cr);
  }
  if (!label.caption || label.caption->empty()) return;
  PangoLayout* layout = CreateLabelLayout(gtk_widget_get_pango_context(client_), label_font_, *label.caption, box.width);
  const GdkRGBA text = ResolveColour(client_, label.fore_color.value_or(kButtonTextColour));
  gdk_cairo_set_source_rgba(cr, &text);
  cairo_move_to(cr, box.x, box.y);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
}

// A click reaches the client area through whichever window lay under the
// pointer (a frame's own window hands on what it does not take), with the
// coordinates of that window: measured from the screen, the point is the
// client area's own.
GtkForm::ClientPoint GtkForm::ClientPointOf(const GdkEventButton* event) const {
  int origin_x = 0, origin_y = 0;
  gdk_window_get_origin(gtk_layout_get_bin_window(GTK_LAYOUT(client_)), &origin_x, &origin_y);
  return {static_cast<int>(std::floor(event->x_root)) - origin_x,
          static_cast<int>(std::floor(event->y_root)) - origin_y};
}

gboolean GtkForm::OnButtonPress(GtkWidget*, GdkEventButton* event, GtkForm* self) {
  if (event->type != GDK_BUTTON_PRESS) return FALSE;
  if (event->button != GDK_BUTTON_PRIMARY && event->button != GDK_BUTTON_SECONDARY) return FALSE;
  const ClientPoint at = self->ClientPointOf(event);
  const ControlDefinition* control = ControlAt(self->definition_, at.x, at.y);
  self->pressed_label_ = control != nullptr && control->kind == ControlKind::Label ? control : nullptr;
  self->pressed_button_ = event->button;
  return self->pressed_label_ != nullptr;
}

gboolean GtkForm::OnButtonRelease(GtkWidget*, GdkEventButton* event, GtkForm* self) {
  const ControlDefinition* pressed = self->pressed_label_;
  self->pressed_label_ = nullptr;
  if (pressed == nullptr || event->button != self->pressed_button_) return FALSE;
  const ClientPoint at = self->ClientPointOf(event);
  const ControlDefinition* control = ControlAt(self->definition_, at.x, at.y);
  if (control == pressed) self->events_.Raise(*self, control->name, EventKind::Click);
  return TRUE;
}

}  // namespace lanling::platform
