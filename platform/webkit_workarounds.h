// Known WebKitGTK rendering problems and what we do about them, in one place.
#pragma once

namespace lanling::platform {

// Call before GTK starts. Sets nothing the user has already set.
void ApplyWebKitWorkarounds();

}  // namespace lanling::platform
