// Build-time tool: writes the program icon as the PNG that desktops look up
// in the icon theme. It reads the icon with gdk-pixbuf, the loader the
// program's windows use, so the installed icon is the picture they show.
//
//   lanling_icon_to_png ICON PNG SIZE
//
// Fails when the icon is not SIZE by SIZE pixels, as the theme folder it
// goes into promises that size.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ICON PNG SIZE\n", argv[0]);
    return 2;
  }
  const char* icon_path = argv[1];
  const char* png_path = argv[2];
  const int size = std::atoi(argv[3]);

  GError* error = nullptr;
  GdkPixbuf* picture = gdk_pixbuf_new_from_file(icon_path, &error);
  if (picture == nullptr) {
    std::fprintf(stderr, "%s: %s\n", icon_path, error->message);
    return 1;
  }
  const int width = gdk_pixbuf_get_width(picture);
  const int height = gdk_pixbuf_get_height(picture);
  if (width != size || height != size) {
    std::fprintf(stderr, "%s: the icon is %d x %d pixels, not %d x %d\n", icon_path, width, height, size, size);
    return 1;
  }
  if (!gdk_pixbuf_save(picture, png_path, "png", &error, nullptr)) {
    std::fprintf(stderr, "%s: %s\n", png_path, error->message);
    return 1;
  }
  g_object_unref(picture);
  return 0;
}
