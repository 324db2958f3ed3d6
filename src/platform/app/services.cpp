/*
 * Connects the game to the Linux desktop through process-wide state: child processes for links,
 * interface flags for the network, and a hook for keeping the screen on. A signal just sets a
 * flag, which the main loop has to poll through TerminationRequested.
 */
#include "platform/app/services.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/app/version.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

extern char** environ;

namespace vc {
namespace {

std::string g_opener = "xdg-open";
std::vector<pid_t> g_openers;  // started and not yet reaped
bool g_keepAwake = false;
std::function<void(bool)> g_keepAwakeHook;
std::atomic<bool> g_terminate{false};
// A signal handler may touch an atomic only when it is lock-free, so a platform where it isn't
// fails to build.
static_assert(std::atomic<bool>::is_always_lock_free);

// Only `text` is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool IsWebLink(std::string_view url) {
  size_t scheme = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  // Refuses spaces, control characters and DEL; bytes from 0x80 up pass.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

void ReapOpeners() {
  // waitpid with WNOHANG gives 0 while the child still runs; its pid once it has ended, or -1 on
  // an error, drops the entry. OpenUrl calls this first, so ended openers are collected at the
  // next link.
  std::erase_if(g_openers, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

void OnTerminate(int) { g_terminate.store(true); }

}  // namespace

std::string_view App::version() { return kVersion; }

bool App::OpenUrl(std::string_view url) {
  ReapOpeners();
  if (!IsWebLink(url)) {
    Log::Warn("Not opening \"{}\": only http and https links are opened", url);
    return false;
  }
  // The view need not end in a null, and argv wants writable characters, so the link is copied.
  std::string link(url);
  char* argv[] = {g_opener.data(), link.data(), nullptr};
  pid_t pid = 0;
  int rc = ::posix_spawnp(&pid, g_opener.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
  if (rc != 0) {
    Log::Warn("Could not start {} to open {}: {}", g_opener, link, std::strerror(rc));
    return false;
  }
  g_openers.push_back(pid);
  return true;
}

void App::SetUrlOpener(std::string program) { g_opener = std::move(program); }

void App::Quit() {
  if (Engine::exists()) Engine::current().RequestQuit();
}

bool App::InterfaceCounts(unsigned flags, const sockaddr* address) {
  if (!address || (flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING)) return false;
  if (address->sa_family == AF_INET) {
    uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
    return (ip >> 24) != 127 && (ip >> 16) != 0xa9fe && ip != 0;  // not loopback, link-local or unset
  }
  if (address->sa_family == AF_INET6) {
    const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    return !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
  }
  return false;
}

bool App::IsReachable() {
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return false;
  bool found = false;
  for (ifaddrs* i = list; i && !found; i = i->ifa_next) found = InterfaceCounts(i->ifa_flags, i->ifa_addr);
  ::freeifaddrs(list);
  return found;
}

void App::KeepAwake(bool on) {
  g_keepAwake = on;
  // The hook runs on every call, even when the wish hasn't changed.
  if (g_keepAwakeHook) g_keepAwakeHook(on);
}

bool App::keepAwake() { return g_keepAwake; }

void App::SetKeepAwakeHook(std::function<void(bool)> apply) {
  g_keepAwakeHook = std::move(apply);
  if (g_keepAwakeHook) g_keepAwakeHook(g_keepAwake);
}

void App::InstallSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  // Lets system calls that a signal interrupts resume, where they can, instead of failing with
  // EINTR.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

bool App::TerminationRequested() { return g_terminate.load(); }

}  // namespace vc
