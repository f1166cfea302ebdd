// FormsRuntime: everything the windows need of the platform beneath them.
// The windows and their handlers speak to nothing else; the GTK backend
// implements it for real, the unit tests record what is asked of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "common/window_model.h"

namespace lanling {

// The run time's error. No handler traps it: the run time abandons the
// handler, reports number and description in a box of its own and ends.
class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(std::int32_t number, std::string description)
      : std::runtime_error(description), number_(number), description_(std::move(description)) {}
  std::int32_t number() const { return number_; }
  const std::string& description() const { return description_; }

 private:
  std::int32_t number_;
  std::string description_;
};

// The errors the run time raises, with their descriptions.
namespace errors {
RuntimeError InvalidCall();            // 5
RuntimeError OutOfMemory();            // 7
RuntimeError TypeMismatch();           // 13
RuntimeError FileNotFound();           // 53
RuntimeError ObjectRequired();         // 424
RuntimeError UnsupportedMember();      // 438
RuntimeError WrongArgumentCount();     // 450
}  // namespace errors

// A typed argument of an automation call.
using Variant = std::variant<std::int32_t, double, std::u16string>;

// An object whose members are called by dispatch number.
class AutomationObject {
 public:
  virtual ~AutomationObject() = default;
  virtual void Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) = 0;
};

// A window as its handlers see it: they reach their own controls by name.
class FormWindow {
 public:
  virtual ~FormWindow() = default;
  virtual std::string_view Name() const = 0;
  // Raises ObjectRequired when the window has no such control.
  virtual AutomationObject& Control(std::string_view name) = 0;
};

// Window states for SetWindowState.
inline constexpr std::int32_t kWindowStateNormal = 0;
inline constexpr std::int32_t kWindowStateMinimized = 1;

// Message box style: information icon, one OK button, modal to the program.
inline constexpr std::uint32_t kMessageBoxInformation = 0x40;

// Window style for StartProgram: minimized with focus.
inline constexpr std::int32_t kStartMinimizedWithFocus = 2;

// Status returned by SetWindowState and UnloadWindow.
inline constexpr std::int32_t kStatusSuccess = 0;

class FormsRuntime {
 public:
  virtual ~FormsRuntime() = default;

  // Builds the window and its controls, places, shows and activates it.
  virtual void OpenWindow(const WindowDefinition& definition) = 0;
  // Returns a status, which the caller tests (RaiseOnFailure).
  virtual std::int32_t SetWindowState(FormWindow& window, std::int32_t state) = 0;
  // Returns when the box is dismissed, with the button pressed.
  virtual std::int32_t ShowMessageBox(std::u16string_view prompt, std::uint32_t style,
                                      std::u16string_view title,
                                      std::optional<std::u16string_view> help_file = std::nullopt,
                                      std::optional<std::int32_t> help_context = std::nullopt) = 0;
  // Starts a whole command line and returns at once with the task number.
  virtual double StartProgram(std::u16string_view command_line, std::int32_t window_style) = 0;
  // Closes and destroys the window with its controls; returns a status.
  virtual std::int32_t UnloadWindow(FormWindow& window) = 0;
  // Ends the program at once; nothing of the program runs afterwards.
  virtual void EndProgram() = 0;
  virtual void CallByDispatchId(AutomationObject& object, std::int32_t dispatch_id,
                                std::span<const Variant> arguments) = 0;
};

// The status test of SetWindowState and UnloadWindow.
void RaiseOnFailure(std::int32_t status);

}  // namespace lanling
