/*
 * Derives two subkeys from one install key, names and seals entries with them, and moves the
 * install key to and from its file. SetKey has to run before any id or blob meant to last is made,
 * because a new key changes both subkeys and earlier results no longer match. The id from EntryId
 * must be given unchanged to both Seal and Unseal.
 */
#include "platform/store/sealer.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/core/log.h"

namespace vc {
namespace {

// Exactly as many characters as the derivation reads, with no terminating zero. Changing one
// changes both subkeys, and with them every id and blob.
constexpr char kContext[crypto_kdf_CONTEXTBYTES] = {'v', 'c', 'p', 'r', 'e', 'f', 's', '1'};
constexpr size_t kNonce = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTag = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// libsodium takes these keys as bare pointers, so a size that differs from the 32-byte arrays must
// stop the build.
static_assert(crypto_kdf_KEYBYTES == 32 && crypto_aead_xchacha20poly1305_ietf_KEYBYTES == 32);

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }
unsigned char* Bytes(std::string& s) { return reinterpret_cast<unsigned char*>(s.data()); }

void EnsureSodium() {
  // sodium_init returns 1 when it has already run, so repeated calls are fine and only a negative
  // result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

std::string Errno(const char* what, const std::string& path) {
  return fmt::format("{} {}: {}", what, path, std::strerror(errno));
}

}  // namespace

Sealer::Sealer() {
  EnsureSodium();
  SetKey(RandomKey());
}

Sealer::~Sealer() {
  // sodium_memzero is not optimised away, as a plain memset on memory about to be released may be.
  sodium_memzero(idKey_.data(), idKey_.size());
  sodium_memzero(boxKey_.data(), boxKey_.size());
}

InstallKey Sealer::RandomKey() {
  EnsureSodium();
  InstallKey key;
  randombytes_buf(key.data(), key.size());
  return key;
}

void Sealer::SetKey(const InstallKey& key) {
  // The subkey numbers 1 and 2 keep the two keys distinct although both come from the same install
  // key.
  crypto_kdf_derive_from_key(idKey_.data(), idKey_.size(), 1, kContext, key.data());
  crypto_kdf_derive_from_key(boxKey_.data(), boxKey_.size(), 2, kContext, key.data());
}

std::string Sealer::EntryId(std::string_view key) const {
  std::string id(32, '\0');
  crypto_generichash(Bytes(id), id.size(), Bytes(key), key.size(), idKey_.data(), idKey_.size());
  return id;
}

std::string Sealer::Seal(std::string_view entryId, std::string_view plain) const {
  // Holds nonce, ciphertext and tag: 5 bytes of text give 24 + 5 + 16 = 45 bytes.
  std::string blob(kNonce + plain.size() + kTag, '\0');
  randombytes_buf(Bytes(blob), kNonce);
  unsigned long long length = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(Bytes(blob) + kNonce, &length, Bytes(plain), plain.size(), Bytes(entryId),
                                             entryId.size(), nullptr, Bytes(blob), boxKey_.data());
  return blob;
}

std::optional<std::string> Sealer::Unseal(std::string_view entryId, std::string_view blob) const {
  // Also keeps the unsigned subtraction below from wrapping round; a blob of exactly 40 bytes
  // unseals to an empty text.
  if (blob.size() < kNonce + kTag) return std::nullopt;
  std::string plain(blob.size() - kNonce - kTag, '\0');
  unsigned long long length = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(Bytes(plain), &length, nullptr, Bytes(blob) + kNonce,
                                                 blob.size() - kNonce, Bytes(entryId), entryId.size(), Bytes(blob),
                                                 boxKey_.data()) != 0)
    return std::nullopt;
  return plain;
}

KeyFileRead ReadKeyFile(const std::string& path, InstallKey& key, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return KeyFileRead::missing;
    error = Errno("cannot read", path);
    return KeyFileRead::failed;
  }
  struct stat st {};
  // The mask picks the group and other bits: 0640 & 077 is 040, so the mode is narrowed, while
  // 0600 gives 0.
  if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
    Log::Warn("{} could be read by other users (mode {:o}); it is now readable by its owner only", path,
              st.st_mode & 0777);
    ::fchmod(fd, 0600);
  }
  // One byte longer than the key, so that a longer file is noticed: it reads 33 bytes, not 32, and
  // counts as malformed.
  uint8_t buf[33];
  ssize_t n = ::read(fd, buf, sizeof buf);
  ::close(fd);
  if (n != static_cast<ssize_t>(key.size())) return KeyFileRead::malformed;
  std::memcpy(key.data(), buf, key.size());
  sodium_memzero(buf, sizeof buf);
  return KeyFileRead::loaded;
}

bool WriteKeyFile(const std::string& path, const InstallKey& key, std::string& error) {
  // O_EXCL makes the call fail if the path exists; replacing a key would leave everything sealed
  // under it unreadable.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Errno("cannot create", path);
    return false;
  }
  bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
            ::fsync(fd) == 0;
  if (!ok) error = Errno("cannot write", path);
  ::close(fd);
  // A partial file left behind would block the next O_EXCL creation.
  if (!ok) ::unlink(path.c_str());
  return ok;
}

}  // namespace vc
