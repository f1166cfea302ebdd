#include "platform/web_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace lanling::platform {
namespace {

// WebKit's library, as the module links it.
constexpr char kWebKitLibrary[] = "libwebkit2gtk-4.1.so.0";

}  // namespace

NewWebBrowserFunction WebBrowserFactory() {
  static const NewWebBrowserFunction factory = [] {
    // WebKit and the libraries it brings bind each to its own dependencies
    // first: looked up through the program's libraries first, as a plain
    // dlopen does, their many symbols take over half as long again to bind
    // (some 85 ms against 55 ms here). Nothing of the program's is then
    // interposed on them, which is safe as the program is built
    // position-independent and has no copied data.
    dlopen(kWebKitLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    // The module itself binds as usual, so that what it uses of the platform
    // is the program's own (see CMakeLists.txt). Found through the program's
    // run path: beside it in the build tree, in its own library folder once
    // installed; dlopen, not GModule, so that the run path is the program's.
    void* module = dlopen(kWebModuleName, RTLD_NOW | RTLD_LOCAL);
    void* entry = module != nullptr ? dlsym(module, kNewWebBrowserSymbol) : nullptr;
    if (entry == nullptr) {
      std::fprintf(stderr, "lanling: cannot load the browser: %s\n", dlerror());
      std::exit(EXIT_FAILURE);
    }
    return reinterpret_cast<NewWebBrowserFunction>(entry);
  }();
  return factory;
}

}  // namespace lanling::platform
