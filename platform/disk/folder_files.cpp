/*
 * Reads whole files into memory, with none for a failure, and turns paths into percent-encoded
 * file URLs.
 */
#include "platform/disk/folder_files.h"

#include <cctype>
#include <fstream>

namespace brellik {

std::optional<Bytes> readFile(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  Bytes bytes(size);
  std::ifstream file(path, std::ios::binary);
  // A file that has shrunk since it was measured fails here, so a partial content is not returned.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::string fileUrl(const std::filesystem::path& path) {
  constexpr std::string_view kPlain = "/-._~";
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char character : std::filesystem::absolute(path).lexically_normal().generic_string()) {
    // Unsigned, since isalnum does not accept negative values and the digits need 0 to 255. A
    // space, 32, is 2 * 16 + 0 and becomes %20.
    const auto byte = static_cast<unsigned char>(character);
    if (std::isalnum(byte) != 0 || kPlain.find(character) != std::string_view::npos) {
      url += character;
    } else {
      url += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
  }
  return url;
}

}  // namespace brellik
