#include "platform/message_box.h"

#include "common/forms_runtime.h"

namespace lanling::platform {
namespace {

GtkMessageType IconOf(std::uint32_t style) {
  switch (style & 0x70) {
    case 0x10: return GTK_MESSAGE_ERROR;
    case 0x20: return GTK_MESSAGE_QUESTION;
    case 0x30: return GTK_MESSAGE_WARNING;
    case 0x40: return GTK_MESSAGE_INFO;
    default: return GTK_MESSAGE_OTHER;
  }
}

}  // namespace

std::int32_t RunMessageBox(GtkWindow* parent, const std::string& prompt, std::uint32_t style,
                           const std::string& title) {
  if ((style & 0x0F) != 0) throw errors::InvalidCall();  // only the OK button is offered
  GtkWidget* dialog = gtk_message_dialog_new(parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
                                             IconOf(style), GTK_BUTTONS_NONE, "%s", prompt.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", GTK_RESPONSE_OK);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
  gtk_window_set_position(GTK_WINDOW(dialog), parent != nullptr ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  gtk_window_set_resizable(GTK_WINDOW(dialog), FALSE);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  return kMessageBoxOk;
}

}  // namespace lanling::platform
