// The about-us and statement links show fixed information messages.
#include "player_window/messages.h"

#include "player_window/frm_main.h"

namespace lanling::frm_main {

void Label5_Click(FormsRuntime& runtime, FormWindow&) {
  runtime.ShowMessageBox(messages::kStatementText, kMessageBoxInformation, messages::kStatementTitle);
}

void Label3_Click(FormsRuntime& runtime, FormWindow&) {
  runtime.ShowMessageBox(messages::kAboutUsText, kMessageBoxInformation, messages::kAboutUsTitle);
}

}  // namespace lanling::frm_main
