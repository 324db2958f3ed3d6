#pragma once
// The protected store's cipher. From the 32-byte install key it derives two keys: one names each entry by a
// keyed hash of its key (so that lookups work and the key's text is never stored), the other seals each value
// with XChaCha20-Poly1305 under a fresh random nonce, with the entry's name as additional data, so that a value
// moved to another entry fails its check.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vc {

using InstallKey = std::array<uint8_t, 32>;

class Sealer {
 public:
  Sealer();  // under a random key until SetKey
  ~Sealer();
  Sealer(const Sealer&) = delete;
  Sealer& operator=(const Sealer&) = delete;

  void SetKey(const InstallKey& key);
  static InstallKey RandomKey();

  // 32 bytes, the same for the same key text under the same install key.
  std::string EntryId(std::string_view key) const;
  // Nonce followed by the sealed text.
  std::string Seal(std::string_view entryId, std::string_view plain) const;
  // Empty when the blob was not sealed under this install key for this entry.
  std::optional<std::string> Unseal(std::string_view entryId, std::string_view blob) const;

 private:
  std::array<uint8_t, 32> idKey_{}, boxKey_{};
};

enum class KeyFileRead { loaded, missing, malformed, failed };

// Reads the install key. A key file that others may read is reported in the log and narrowed to its owner.
KeyFileRead ReadKeyFile(const std::string& path, InstallKey& key, std::string& error);
// Creates the key file (mode 0600, never replacing one) and syncs it to disk; false with `error` on failure.
bool WriteKeyFile(const std::string& path, const InstallKey& key, std::string& error);

}  // namespace vc
