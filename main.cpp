// lanling: the music site's player as a window of its own.
#include "project.h"
#include "platform/gtk_runtime.h"

int main() { lanling::platform::RunProject(lanling::Project()); }
