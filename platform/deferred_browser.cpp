/*
 * Forwards calls to the real browser once Build has made it, and until then runs them through a
 * BrowserDispatch that only stores the address.
 */
#include "platform/deferred_browser.h"

#include <array>

#include "common/browser_state.h"
#include "common/site_helpers.h"
#include "platform/web_module_loader.h"

namespace lanling::platform {

// The definition is held by reference and must outlive this object. Each early Navigate overwrites
// the kept address, so only the last one is loaded.
DeferredBrowser::DeferredBrowser(const ControlDefinition& definition, const PixelRect& notice_area)
    : definition_(definition), notice_area_(notice_area), check_([this](const std::u16string& address) { kept_address_ = address; }) {
  const BrowserPixelSize size = BrowserSizeInPixels(definition.browser_state.data());
  width_ = size.width;
  height_ = size.height;
}

GtkWidget* DeferredBrowser::Build() {
  GtkWidget* view = nullptr;
  browser_.reset(WebBrowserFactory()(definition_, notice_area_, &view));
  if (kept_address_) {
    // The address is copied into the arguments before the reset empties it.
    const std::array<Variant, 1> arguments{*kept_address_};
    kept_address_.reset();
    browser_->Invoke(kNavigateDispatchId, arguments);
  }
  return view;
}

void DeferredBrowser::Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) {
  if (browser_) {
    browser_->Invoke(dispatch_id, arguments);
  } else {
    check_.Invoke(dispatch_id, arguments);
  }
}

}  // namespace lanling::platform
