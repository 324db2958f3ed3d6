#pragma once
// The data folder's files: where the folder is, the lock that keeps a second copy of the game out of it, and
// setting a damaged file aside.

#include <initializer_list>
#include <string>

namespace vc {

// The given folder when not empty, else $XDG_DATA_HOME/velmoran-cricket (when that is an absolute path),
// else ~/.local/share/velmoran-cricket.
std::string ResolveDataDir(const std::string& given);

// Creates the folder and its parents; a folder made here is readable by its owner only.
bool MakePrivateDir(const std::string& dir, std::string& error);

// An exclusive lock on a file, held until destruction or Release. The descriptor is not inherited by
// started programs, so a browser opened from the game does not keep the folder locked.
class FolderLock {
 public:
  enum class Result { acquired, held, failed };
  FolderLock() = default;
  ~FolderLock() { Release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // `held`: another process (or another lock in this one) has it, and kept it for the two seconds waited
  // for a copy of the game that is still going down.
  Result Acquire(const std::string& path, std::string& error);
  void Release();

 private:
  int fd_ = -1;
};

// Renames `path` to `path.broken-<stamp>` (adding -2, -3... when that name is taken), never replacing a file,
// and moves each existing `path + companion` to the new name plus the companion. The new name, or empty
// (with `error`) when `path` could not be moved.
std::string SetAside(const std::string& path, const std::string& stamp, std::string& error,
                     std::initializer_list<const char*> companions = {});

// Writes `text` to `path` through a temporary file in the same folder that is synced and renamed over it,
// so that a crash leaves the old file or the new one, never half of either. False, with `error`, on failure.
bool ReplaceFile(const std::string& path, const std::string& text, std::string& error);

}  // namespace vc
