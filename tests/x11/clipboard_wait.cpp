// Times a command's effect on a program as its user feels it: runs the
// command (xdotool sending the user's keys and clicks, ending with a copy in
// the program), and waits until the program takes the X clipboard, which it
// does only once it has handled every event before the copy. Prints the
// seconds from the start of the command until then; gives up after ten
// minutes.
//
//   clipboard_wait COMMAND [ARGUMENT...]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "XcbAtom.h"

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: clipboard_wait COMMAND [ARGUMENT...]\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "clipboard_wait: no display\n");
    return 1;
  }
  const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
  if (!xfixes || !xfixes->present) {
    std::fprintf(stderr, "clipboard_wait: the X server has no XFIXES\n");
    return 1;
  }
  std::free(xcb_xfixes_query_version_reply(
      connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, 0), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_xfixes_select_selection_input(connection, root, XcbAtom(connection, "CLIPBOARD"),
                                    XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
  // A round trip, so that the server watches before the command starts.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror("clipboard_wait: cannot run the command");
    _exit(127);
  }
  const uint8_t notify = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
  const auto deadline = start + std::chrono::minutes(10);
  bool taken = false;
  while (!taken && !xcb_connection_has_error(connection)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      taken = taken || (event->response_type & 0x7f) == notify;
      std::free(event);
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (taken || left.count() <= 0) break;
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&watched, 1, static_cast<int>(left.count()));
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (!taken) {
    std::fprintf(stderr, "clipboard_wait: the clipboard did not change within ten minutes\n");
    kill(child, SIGTERM);
  }
  int status = 0;
  waitpid(child, &status, 0);
  std::printf("%.4f\n", elapsed.count());
  xcb_disconnect(connection);
  return taken && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}
