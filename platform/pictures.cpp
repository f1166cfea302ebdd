/*
 * Decodes a picture's bytes in one write and turns any failure into the run time's error.
 */
#include "platform/pictures.h"

#include "common/forms_runtime.h"

namespace lanling::platform {

GdkPixbuf* LoadPicture(Picture picture) {
  GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
  const bool written = gdk_pixbuf_loader_write(loader, picture.data(), picture.size(), nullptr);
  const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
  GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
  // The loader owns the pixbuf, so the caller's reference has to be taken before the loader goes.
  if (pixbuf != nullptr) g_object_ref(pixbuf);
  g_object_unref(loader);
  if (pixbuf == nullptr) throw errors::InvalidCall();
  return pixbuf;
}

}  // namespace lanling::platform
