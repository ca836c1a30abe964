// The cipher of the shipped data files: AES-256-ECB with PKCS7 padding over the UTF-8 text, written as one
// line of standard Base64 ('+', '/', '=' padding). The set is enciphered with the key the build was
// configured with, so the text stays unreadable to a casual look but any tool with the key can produce it.
#pragma once

#include <string>
#include <string_view>

namespace xh {

class Cipher {
 public:
  // The key must be exactly 32 bytes; otherwise, and on any failure, IoError. Messages never show the key.
  static std::string Encrypt(std::string_view text, std::string_view key);

  // Whitespace around the Base64 is ignored (files often end in a newline); anywhere else it is an error,
  // like any character outside the alphabet or a length that is not a multiple of 4. A wrong key or
  // damaged text is reported as such, and so is a result that is not UTF-8.
  static std::string Decipher(std::string_view base64, std::string_view key);

  // The key of the shipped data files, fixed when the build is configured.
  static std::string_view DataKey();
};

}  // namespace xh
