// A FormsRuntime that records each call the windows make of it, and a window
// whose controls record the automation calls made on them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/forms_runtime.h"

namespace lanling::testing {

struct RecordedCall {
  std::string operation;             // "SetWindowState", "StartProgram", ...
  std::u16string text;               // prompt, command line
  std::u16string title;              // message box title
  std::int64_t number = 0;           // state, style, window style, dispatch number
  const void* target = nullptr;      // the window or object called on
  std::vector<Variant> arguments;    // of CallByDispatchId
  bool help_file_given = false;
  bool help_context_given = false;
};

class RecordedObject : public AutomationObject {
 public:
  void Invoke(std::int32_t, std::span<const Variant>) override {}
};

class RecordingWindow : public FormWindow {
 public:
  explicit RecordingWindow(std::string name) : name_(std::move(name)) {}
  std::string_view Name() const override { return name_; }
  AutomationObject& Control(std::string_view name) override {
    auto& object = controls_[std::string(name)];
    if (!object) object = std::make_unique<RecordedObject>();
    return *object;
  }

 private:
  std::string name_;
  std::map<std::string, std::unique_ptr<RecordedObject>> controls_;
};

class RecordingRuntime : public FormsRuntime {
 public:
  std::vector<RecordedCall> calls;
  std::int32_t status_to_return = kStatusSuccess;

  void OpenWindow(const WindowDefinition& definition) override {
    calls.push_back({.operation = "OpenWindow", .target = &definition});
  }
  std::int32_t SetWindowState(FormWindow& window, std::int32_t state) override {
    calls.push_back({.operation = "SetWindowState", .number = state, .target = &window});
    return status_to_return;
  }
  std::int32_t ShowMessageBox(std::u16string_view prompt, std::uint32_t style, std::u16string_view title,
                              std::optional<std::u16string_view> help_file,
                              std::optional<std::int32_t> help_context) override {
    calls.push_back({.operation = "ShowMessageBox", .text = std::u16string(prompt), .title = std::u16string(title),
                     .number = style, .help_file_given = help_file.has_value(),
                     .help_context_given = help_context.has_value()});
    return 1;
  }
  double StartProgram(std::u16string_view command_line, std::int32_t window_style) override {
    calls.push_back({.operation = "StartProgram", .text = std::u16string(command_line), .number = window_style});
    return 1234;
  }
  std::int32_t UnloadWindow(FormWindow& window) override {
    calls.push_back({.operation = "UnloadWindow", .target = &window});
    return status_to_return;
  }
  void EndProgram() override { calls.push_back({.operation = "EndProgram"}); }
  void CallByDispatchId(AutomationObject& object, std::int32_t dispatch_id,
                        std::span<const Variant> arguments) override {
    calls.push_back({.operation = "CallByDispatchId", .number = dispatch_id, .target = &object,
                     .arguments = {arguments.begin(), arguments.end()}});
  }
};

}  // namespace lanling::testing
