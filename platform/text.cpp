/*
 * Converts UTF-16 to UTF-8 through GLib and raises the run time's error when the conversion fails.
 */
#include "platform/text.h"

#include <glib.h>

#include "common/forms_runtime.h"

namespace lanling::platform {

std::string Utf16ToUtf8(std::u16string_view text) {
  glong written = 0;
  gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()),
                                static_cast<glong>(text.size()), nullptr, &written, nullptr);
  if (utf8 == nullptr) throw errors::InvalidCall();  // a lone surrogate
  // The length counts bytes, not characters: 岚 is one UTF-16 unit but gives 3.
  std::string result(utf8, static_cast<std::size_t>(written));
  g_free(utf8);
  return result;
}

}  // namespace lanling::platform
