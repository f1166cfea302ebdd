// Opens the program's windows for the tests, which nothing in the program
// itself opens. "lanling_window_viewer NAME" shows window NAME as the start-up
// window; with no name it shows a launcher of the tests' own, titled
// "viewer", with one push button for each window of the project, each of
// which opens its window through the run time.
#include <array>
#include <vector>
#include <string_view>

#include "common/forms_runtime.h"
#include "project.h"
#include "platform/gtk_runtime.h"

namespace {

using namespace lanling;

template <std::size_t Index>
void Open(FormsRuntime& runtime, FormWindow&) {
  runtime.OpenWindow(*Project().windows[Index]);
}

constexpr Handler kOpeners[] = {Open<0>, Open<1>, Open<2>, Open<3>, Open<4>, Open<5>};
constexpr std::string_view kNames[] = {"frmMain", "update", "yinyue", "jieshao", "about", "help"};
constexpr int kButtonHeight = 375;

constexpr auto MakeControls() {
  std::array<ControlDefinition, std::size(kNames)> controls{};
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    controls[i] = {.name = kNames[i], .kind = ControlKind::CommandButton, .caption = kNames[i],
                   .box = {0, static_cast<std::int16_t>(i * kButtonHeight), 1500, kButtonHeight},
                   .tab_index = static_cast<std::int16_t>(i)};
  return controls;
}
constexpr auto kControls = MakeControls();

constexpr auto MakeBindings() {
  std::array<EventBinding, std::size(kNames)> bindings{};
  for (std::size_t i = 0; i < std::size(kNames); ++i) bindings[i] = {kNames[i], EventKind::Click, kOpeners[i]};
  return bindings;
}
constexpr auto kBindings = MakeBindings();

constexpr WindowDefinition kViewer = {
    .name = "viewer",
    .caption = "viewer",
    .back_color = kWhite,
    .border_style = BorderStyle::FixedSingle,
    .client = {.width = 1500, .height = kButtonHeight * static_cast<Twips>(std::size(kNames))},
    .start_up_position = 0,
    .controls = kControls,
    .bindings = kBindings,
};

}  // namespace

int main(int argc, char** argv) {
  static_assert(std::size(kOpeners) == std::size(kNames));
  static std::vector<const WindowDefinition*> windows(Project().windows.begin(), Project().windows.end());
  windows.push_back(&kViewer);
  const std::string_view start = argc > 1 ? argv[1] : "viewer";
  platform::RunProject({.windows = windows, .startup_window = start});
}
