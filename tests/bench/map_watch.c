/* Reports each top-level window that the window manager maps, the moment the
 * X server tells of it: "<CLOCK_MONOTONIC seconds> <pid> <width> <height>",
 * one line each, where pid is the _NET_WM_PID of the client window inside the
 * frame (0 when it has none). The benchmark reads this to time "window shown"
 * without polling. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <time.h>

static long ClientPid(Display* display, Window window, Atom pid_atom, int depth) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  long pid = 0;
  if (XGetWindowProperty(display, window, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                         &data) == Success && data != NULL) {
    if (count == 1 && format == 32) pid = (long)*(unsigned long*)data;
    XFree(data);
  }
  if (pid != 0 || depth == 0) return pid;
  Window root, parent, *children = NULL;
  unsigned int n = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && pid == 0; ++i) pid = ClientPid(display, children[i], pid_atom, depth - 1);
    if (children != NULL) XFree(children);
  }
  return pid;
}

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "map_watch: cannot open the display\n");
    return 1;
  }
  const Atom pid_atom = XInternAtom(display, "_NET_WM_PID", False);
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  puts("ready");
  fflush(stdout);
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
    printf("%ld.%09ld %ld %d %d\n", (long)now.tv_sec, now.tv_nsec, ClientPid(display, event.xmap.window, pid_atom, 2),
           attributes.width, attributes.height);
    fflush(stdout);
  }
}
