// The window model: every window of the program is a constant WindowDefinition
// from which the forms run time builds it. Places and sizes are in twips, as the
// windows were laid out; captions are held as UTF-8 text and are all within the
// GB2312 set, so each one has an exact code page 936 form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lanling {

class FormsRuntime;
class FormWindow;

// ---- Units ---------------------------------------------------------------

using Twips = std::int32_t;

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

constexpr int TwipsToPixels(Twips twips) { return twips / kTwipsPerPixel; }

// HIMETRIC is 0.01 mm: twips * 127 / 72, rounded to the nearest unit.
constexpr std::int32_t TwipsToHimetric(Twips twips) {
  const std::int64_t scaled = static_cast<std::int64_t>(twips) * 127;
  return static_cast<std::int32_t>(scaled >= 0 ? (scaled + 36) / 72 : -((-scaled + 36) / 72));
}

// Back from HIMETRIC to whole pixels, rounded.
constexpr int HimetricToPixels(std::int32_t himetric) {
  const std::int64_t scaled = static_cast<std::int64_t>(himetric) * 72;  // twips * 127
  const std::int64_t per_pixel = 127LL * kTwipsPerPixel;
  return static_cast<int>((scaled + per_pixel / 2) / per_pixel);
}

// ---- Colours -------------------------------------------------------------

// 0x00BBGGRR; with the top bit set, the low bits name a system colour instead.
struct ColourValue {
  std::uint32_t value = 0;

  constexpr bool IsSystemColour() const { return (value & 0x80000000u) != 0; }
  constexpr std::uint32_t SystemColourIndex() const { return value & 0x00FFFFFFu; }
  constexpr std::uint8_t Red() const { return value & 0xFF; }
  constexpr std::uint8_t Green() const { return (value >> 8) & 0xFF; }
  constexpr std::uint8_t Blue() const { return (value >> 16) & 0xFF; }
  friend constexpr bool operator==(ColourValue, ColourValue) = default;
};

inline constexpr ColourValue kBlack{0x00000000};
inline constexpr ColourValue kWhite{0x00FFFFFF};
inline constexpr ColourValue kGreen{0x0000FF00};
inline constexpr ColourValue kRed{0x000000FF};
// The system colours the windows use, stored or by default.
inline constexpr ColourValue kHighlightTextColour{0x8000000E};  // 14: text of selected items
inline constexpr ColourValue kButtonFaceColour{0x8000000F};     // 15: buttons and dialog boxes
inline constexpr ColourValue kButtonTextColour{0x80000012};     // 18: text on buttons

// ---- Pictures ------------------------------------------------------------

// A whole picture file (icon, GIF or BMP), kept byte for byte as built in.
using Picture = std::span<const std::uint8_t>;

// ---- Controls ------------------------------------------------------------

enum class ControlKind {
  Label,          // Label: windowless
  Frame,          // Frame: windowed
  CommandButton,  // push button: windowed
  Image,          // Image: windowless
  WebBrowser,     // SHDocVwCtl.WebBrowser: windowed
  PictureButton,  // as97Popup.asPopup: windowed
};

constexpr bool IsWindowed(ControlKind kind) {
  return kind != ControlKind::Label && kind != ControlKind::Image;
}

// A control's box in its window's client area, in twips.
struct Box {
  std::int16_t left = 0;
  std::int16_t top = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  friend constexpr bool operator==(const Box&, const Box&) = default;
};

// "宋体" 9 pt, character set 134 and the like.
struct FontSetting {
  std::string_view name;  // code page 936 text, held as UTF-8
  double size_points = 0;
  std::int16_t charset = 0;
  std::int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
};

// The sixteen settings a picture button stores, in their stored order.
struct PictureButtonSettings {
  std::int32_t extentx = 0;
  std::int32_t extenty = 0;
  Picture custompicture;
  Picture mouseoverpicture;
  Picture mousedownpicture;
  std::u16string_view caption;
  FontSetting font;
  std::int32_t forecolor = 0;
  std::int32_t backcolor = 0;
  std::int32_t maskcolor = 0;
  std::int16_t bevelwidth = 0;
  std::int32_t layout = 0;
  float scalewidth = 0;
  std::int16_t scalemode = 0;
  float scaleheight = 0;
  std::int32_t backstyle = 0;
};

// One control as stored. Fields follow the order in which the kinds store
// their properties; a property a control does not store is empty and takes
// the platform's default.
struct ControlDefinition {
  std::string_view name;
  ControlKind kind = ControlKind::Label;
  std::optional<std::string_view> caption;
  std::optional<ColourValue> fore_color;
  std::optional<ColourValue> back_color;
  Picture picture;  // image control
  Box box;
  std::optional<std::int16_t> tab_index;
  std::optional<std::uint8_t> back_style;    // label: 0 transparent, 1 opaque
  std::optional<std::uint8_t> border_style;  // frame: 0 none
  std::span<const std::uint8_t> browser_state;             // embedded browser: 208 bytes
  const PictureButtonSettings* button_settings = nullptr;  // picture button
};

// ---- Events --------------------------------------------------------------

enum class EventKind { Activate, Click, Press };

// A handler is called by the forms run time with the window it belongs to.
using Handler = void (*)(FormsRuntime& runtime, FormWindow& me);

// The name under which a window binds its own events.
inline constexpr std::string_view kFormSource = "Form";

struct EventBinding {
  std::string_view source;  // kFormSource or one of the window's controls
  EventKind event = EventKind::Activate;
  Handler handler = nullptr;
};

// ---- Windows -------------------------------------------------------------

enum class BorderStyle : std::uint8_t { None = 0, FixedSingle = 1 };

struct ClientArea {
  Twips left = 0;  // frame thickness at the left; places nothing
  Twips top = 0;   // frame and title bar at the top; places nothing
  Twips width = 0;
  Twips height = 0;
};

// Properties in the order a definition stores them.
struct WindowDefinition {
  std::string_view name;
  std::string_view caption;
  std::optional<ColourValue> back_color;  // default: system colour 15
  std::int16_t further_value_1 = 1;       // stored alike on every window; read by nothing
  std::uint8_t further_value_2 = 0;
  BorderStyle border_style = BorderStyle::None;
  Picture icon;
  std::string_view link_topic;
  std::optional<bool> max_button;  // default: shown
  std::optional<bool> min_button;  // default: shown
  ClientArea client;
  std::optional<bool> show_in_taskbar;  // default: a taskbar button
  std::uint8_t start_up_position = 1;   // 1: centred on the owner, else the screen
  std::span<const ControlDefinition> controls;
  std::span<const EventBinding> bindings;

  constexpr ColourValue BackColour() const { return back_color.value_or(kButtonFaceColour); }
  constexpr bool ShowsInTaskbar() const { return show_in_taskbar.value_or(true); }

  constexpr const ControlDefinition* FindControl(std::string_view control_name) const {
    for (const auto& control : controls)
      if (control.name == control_name) return &control;
    return nullptr;
  }
  constexpr Handler FindHandler(std::string_view source, EventKind event) const {
    for (const auto& binding : bindings)
      if (binding.source == source && binding.event == event) return binding.handler;
    return nullptr;
  }
};

// The description the program's entry hands to the forms run time.
struct ProjectDescription {
  std::span<const WindowDefinition* const> windows;
  std::string_view startup_window;
};

}  // namespace lanling
