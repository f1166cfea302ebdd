// The embedded browser as a window's handlers see it from the start, before
// the browser itself is built (see web_module.h). Calls are checked at once,
// as the browser checks them, so that a bad call is still the handler's
// error; the address of a Navigate made before the browser exists is kept and
// loaded once it does.
#pragma once

#include <gtk/gtk.h>

#include <memory>
#include <optional>
#include <string>

#include "common/window_model.h"
#include "platform/browser_dispatch.h"
#include "platform/client_area.h"

namespace lanling::platform {

class DeferredBrowser final : public AutomationObject {
 public:
  // notice_area: where the window shows the page, for the browser's notices.
  DeferredBrowser(const ControlDefinition& definition, const PixelRect& notice_area);

  // The size the stored state gives, in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // Builds the browser, loads any address kept for it, and returns its view
  // for the caller to place.
  GtkWidget* Build();

  void Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) override;

 private:
  const ControlDefinition& definition_;
  PixelRect notice_area_;
  int width_ = 0;
  int height_ = 0;
  std::optional<std::u16string> kept_address_;
  BrowserDispatch check_;
  std::unique_ptr<AutomationObject> browser_;
};

}  // namespace lanling::platform
