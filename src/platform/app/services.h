#pragma once
// Services of the application and the desktop it runs on: its version, links, quitting, the network, keeping
// the screen awake, and a clean quit on SIGTERM or SIGINT.

#include <functional>
#include <string>
#include <string_view>

struct sockaddr;

namespace vc {

class App {
 public:
  // The project's version, "major.minor.patch".
  static std::string_view version();
  static std::string_view platform() { return "linux"; }

  // Opens an http or https link with the desktop's opener, started directly with the link as its one argument
  // (no shell sees it). False, with nothing started, for any other link or when the opener cannot start.
  static bool OpenUrl(std::string_view url);
  // The opener program, "xdg-open" unless set (tests and headless runs set another).
  static void SetUrlOpener(std::string program);

  // Asks the engine's main loop to stop after this tick.
  static void Quit();

  // True when some interface other than loopback is up and has a routable address. Sends nothing.
  static bool IsReachable();
  // Whether one interface, with these flags and this address, counts for IsReachable.
  static bool InterfaceCounts(unsigned flags, const sockaddr* address);

  // The wish to keep the screen from blanking; the window backend applies it through the hook.
  static void KeepAwake(bool on);
  static bool keepAwake();
  // Called at once with the current wish, then with each change.
  static void SetKeepAwakeHook(std::function<void(bool)> apply);

  // SIGTERM and SIGINT set a flag that the main loop reads, instead of ending the process.
  static void InstallSignalHandlers();
  static bool TerminationRequested();
};

}  // namespace vc
