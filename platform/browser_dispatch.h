// The embedded browser as an automation object: member 104 is Navigate, with
// exactly one string argument. Anything else is the run time's error.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "common/forms_runtime.h"

namespace lanling::platform {

class BrowserDispatch : public AutomationObject {
 public:
  using NavigateFunction = std::function<void(const std::u16string& address)>;
  explicit BrowserDispatch(NavigateFunction navigate) : navigate_(std::move(navigate)) {}

  void Invoke(std::int32_t dispatch_id, std::span<const Variant> arguments) override;

 private:
  NavigateFunction navigate_;
};

}  // namespace lanling::platform
