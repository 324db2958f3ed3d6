#include "platform/store/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/core/log.h"

namespace vc {
namespace {

constexpr const char* kFolderName = "velmoran-cricket";
// How long a start waits for the folder's last user to let go: 40 tries 50 ms apart.
constexpr int kLetGoTries = 40;
constexpr std::chrono::milliseconds kLetGoStep{50};

std::string HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid())) return pw->pw_dir;
  return ".";
}

// Renames without replacing: false with errno EEXIST when the target exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace flag: a hard link fails on an existing name just as well.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  return ::unlink(from.c_str()) == 0;
}

}  // namespace

std::string ResolveDataDir(const std::string& given) {
  if (!given.empty()) return given;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/" + kFolderName;
  return HomeDir() + "/.local/share/" + kFolderName;
}

bool MakePrivateDir(const std::string& dir, std::string& error) {
  std::error_code ec;
  bool made = std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = fmt::format("cannot create the folder {}: {}", dir, ec.message());
    return false;
  }
  if (made) std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
  return true;
}

FolderLock::Result FolderLock::Acquire(const std::string& path, std::string& error) {
  Release();
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error = fmt::format("cannot open {}: {}", path, std::strerror(errno));
    return Result::failed;
  }
  // A copy of the game that has just crashed or been killed lets go of the lock only once the system has
  // finished tearing it down: the next start waits a moment for it before calling the folder taken.
  for (int tries = 1;; ++tries) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return Result::acquired;
    if (errno != EWOULDBLOCK || tries == kLetGoTries) break;
    std::this_thread::sleep_for(kLetGoStep);
  }
  bool held = errno == EWOULDBLOCK;
  error = held ? "the folder is in use by another copy of the game" : fmt::format("cannot lock {}", path);
  Release();
  return held ? Result::held : Result::failed;
}

void FolderLock::Release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::string SetAside(const std::string& path, const std::string& stamp, std::string& error,
                     std::initializer_list<const char*> companions) {
  std::string base = path + ".broken-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    std::string target = n == 1 ? base : fmt::format("{}-{}", base, n);
    if (RenameNoReplace(path, target)) {
      for (const char* c : companions) {
        std::string from = path + c;
        if (::access(from.c_str(), F_OK) == 0 && !RenameNoReplace(from, target + c))
          Log::Warn("could not set {} aside beside {}: {}", from, target, std::strerror(errno));
      }
      return target;
    }
    if (errno != EEXIST) break;
  }
  error = fmt::format("cannot set {} aside: {}", path, std::strerror(errno));
  return {};
}

}  // namespace vc

namespace vc {

bool ReplaceFile(const std::string& path, const std::string& text, std::string& error) {
  std::string temp = path + ".new";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = temp + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  bool ok = done == text.size() && ::fsync(fd) == 0;
  if (!ok) error = temp + ": " + std::strerror(errno);
  ::close(fd);
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = path + ": " + std::strerror(errno);
    ok = false;
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace vc
