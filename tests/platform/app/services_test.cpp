/*
 * Checks the services that tie the program to its system: opening links, judging network
 * interfaces, quitting, keeping the screen awake and taking a termination signal. App keeps its
 * opener and its keep-awake hook outside any object, so the tests that change them put them back.
 * The link test starts a real script and reads what it was given.
 */
#include <SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/app/services.h"
#include "platform/core/engine.h"
#include "platform/sdl/keep_awake.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using test::ReadBytes;
using test::TempDir;

// Waits up to two seconds for a file that a started program writes.
bool AppearsSoon(const std::string& path) {
  for (int i = 0; i < 200; ++i) {
    if (std::filesystem::exists(path)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(AppTest, OpenUrlHandsAWebLinkToTheOpenerAsOneArgumentAndRefusesOthers) {
  TempDir dir;
  std::string opener = dir / "opener";
  // The script writes how many arguments it got and the first of them to a file next to itself. It
  // writes under a temporary name and then renames, so a reader that sees the file finds it
  // complete.
  test::WriteBytes(opener,
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
  ::chmod(opener.c_str(), 0700);
  App::SetUrlOpener(opener);

  for (const char* bad : {"ftp://example.com", "file:///etc/passwd", "javascript:alert(1)", "https://", "",
                          "https://a b", "https://a\nb", "mailto:a@b.c"})
    EXPECT_FALSE(App::OpenUrl(bad)) << bad;
  EXPECT_FALSE(std::filesystem::exists(opener + ".args"));

  // The link is full of characters that a shell would act on; if one read it, the file "pwned"
  // would be created. ${IFS} stands in for a space, which the links refused above may not contain.
  // The capital scheme must be accepted too.
  std::string link = "HTTPS://example.com/?a=1&b=$(touch${IFS}" + (dir / "pwned") + ");c='d'|e`f`";
  ASSERT_TRUE(App::OpenUrl(link));
  ASSERT_TRUE(AppearsSoon(opener + ".args"));
  // The leading 1 is the argument count, so the link arrived whole and unchanged.
  EXPECT_EQ(ReadBytes(opener + ".args"), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));

  App::SetUrlOpener(dir / "no-such-opener");
  EXPECT_FALSE(App::OpenUrl("https://example.com"));
  App::SetUrlOpener("xdg-open");
}

sockaddr_in V4(const char* text) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  inet_pton(AF_INET, text, &a.sin_addr);
  return a;
}

sockaddr_in6 V6(const char* text) {
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  inet_pton(AF_INET6, text, &a.sin6_addr);
  return a;
}

TEST(AppTest, OnlyAnUpInterfaceWithARoutableAddressCountsAsReachable) {
  // Both flags are needed: IFF_UP says the interface is switched on, IFF_RUNNING that it is
  // operational. The cases below drop each in turn.
  const unsigned up = IFF_UP | IFF_RUNNING;
  sockaddr_in lan = V4("192.168.1.20"), loop = V4("127.0.0.1"), linkLocal = V4("169.254.3.4");
  sockaddr_in6 global = V6("2001:db8::5"), local6 = V6("fe80::1"), loop6 = V6("::1");
  // An address family that is neither IPv4 nor IPv6 does not count, and nor does an interface with
  // no address.
  sockaddr other{};
  other.sa_family = AF_UNIX;
  struct Case {
    unsigned flags;
    const sockaddr* address;
    bool counts;
  } cases[] = {
      {up, reinterpret_cast<sockaddr*>(&lan), true},
      {up, reinterpret_cast<sockaddr*>(&global), true},
      {up | IFF_LOOPBACK, reinterpret_cast<sockaddr*>(&lan), false},
      {IFF_UP, reinterpret_cast<sockaddr*>(&lan), false},
      {IFF_RUNNING, reinterpret_cast<sockaddr*>(&lan), false},
      {up, reinterpret_cast<sockaddr*>(&loop), false},
      {up, reinterpret_cast<sockaddr*>(&linkLocal), false},
      {up, reinterpret_cast<sockaddr*>(&local6), false},
      {up, reinterpret_cast<sockaddr*>(&loop6), false},
      {up, &other, false},
      {up, nullptr, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(App::InterfaceCounts(cases[i].flags, cases[i].address), cases[i].counts) << "case " << i;
}

TEST(AppTest, QuitKeepAwakeAndTheVersion) {
  Engine engine;
  App::Quit();
  EXPECT_TRUE(engine.quitRequested());

  std::vector<bool> applied;
  App::KeepAwake(true);
  // Setting the hook at once reports the state asked for earlier, which is why the list starts
  // with true although KeepAwake(true) came before the hook.
  App::SetKeepAwakeHook([&](bool on) { applied.push_back(on); });
  App::KeepAwake(false);
  EXPECT_EQ(applied, (std::vector<bool>{true, false}));
  EXPECT_FALSE(App::keepAwake());
  // The hook refers to the local list, so it must go before the list does.
  App::SetKeepAwakeHook(nullptr);

  EXPECT_EQ(App::platform(), "linux");
  EXPECT_EQ(std::count(App::version().begin(), App::version().end(), '.'), 2);
}

TEST(AppTest, KeepAwakeHoldsOffTheScreenSaver) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  InstallKeepAwake();
  App::KeepAwake(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  App::KeepAwake(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  // Removed while SDL's video part is still running, so no later KeepAwake call reaches it after
  // the shutdown.
  App::SetKeepAwakeHook(nullptr);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(AppTest, SigtermBecomesAQuitRequestInsteadOfEndingTheProcess) {
  App::InstallSignalHandlers();
  EXPECT_FALSE(App::TerminationRequested());
  ::raise(SIGTERM);
  // raise returns only after the handler has run, so the request can be read at once. With no
  // handler, SIGTERM would end the test process.
  EXPECT_TRUE(App::TerminationRequested());
}

}  // namespace
}  // namespace vc
