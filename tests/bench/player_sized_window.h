/* The window the benchmark's stand-ins show: the player window's size and
 * look, placed as the program places its own. */
#ifndef LANLING_BENCH_PLAYER_SIZED_WINDOW_H
#define LANLING_BENCH_PLAYER_SIZED_WINDOW_H

#include <gtk/gtk.h>

static inline GtkWidget* new_player_sized_window(const char* title) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), title);
  gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_widget_set_size_request(window, 785, 543);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  return window;
}

#endif
