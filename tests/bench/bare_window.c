/* The floor for the start-up benchmark: a GTK window of the player window's
 * size and nothing in it, shown the way the program shows its own. */
#include "player_sized_window.h"

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = new_player_sized_window("bare window");
  gtk_widget_show_all(window);
  gtk_window_present(GTK_WINDOW(window));
  gtk_main();
  return 0;
}
