/*
 * Checks a call in a fixed order, member, argument count, then type, and passes only a call that
 * meets all three to the stored callback.
 */
#include "platform/browser_dispatch.h"

#include "common/site_helpers.h"

namespace lanling::platform {

void BrowserDispatch::Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) {
  if (dispatch_id != kNavigateDispatchId) throw errors::UnsupportedMember();
  if (arguments.size() != 1) throw errors::WrongArgumentCount();
  const auto* address = std::get_if<std::u16string>(&arguments[0]);
  if (address == nullptr) throw errors::TypeMismatch();
  navigate_(*address);
}

}  // namespace lanling::platform
