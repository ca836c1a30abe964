/*
 * Turns UTF-8 text into enciphered Base64 and back through OpenSSL. Encrypt sends the text through
 * Run and encodes the bytes; Decipher trims the ends, decodes with DecodeBase64, sends the bytes
 * through Run the other way and checks that text came out. The data key is decoded from hex while
 * compiling, and DataKey hands out a view of it. Nothing is shared between calls but that
 * constant, and failures leave as IoError.
 */
#include "platform/io/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <memory>

#include "platform/io/errors.h"
#include "platform/io/utf8_check.h"

#ifndef XINHUO_DATA_KEY_HEX
#error "the build passes the data key as XINHUO_DATA_KEY_HEX"
#endif

namespace xh {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kBlockSize = 16;

// The build passes the key in hex, so that no character of it can break the quoting of the definition.
constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

constexpr std::array<char, kKeySize> DecodeKey(std::string_view hex) {
  std::array<char, kKeySize> key{};
  for (std::size_t i = 0; i < kKeySize; ++i) {
    // Two hex digits make one byte, the high one first: "1f" gives 1 * 16 + 15 = 31.
    key[i] = static_cast<char>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
  }
  return key;
}

constexpr std::string_view kKeyHex = XINHUO_DATA_KEY_HEX;
// DecodeKey reads hex[0] to hex[63], so the length is settled here, before the key is decoded.
static_assert(kKeyHex.size() == 2 * kKeySize, "the data key must be 32 bytes");
constexpr std::array<char, kKeySize> kDataKey = DecodeKey(kKeyHex);

// Lets the unique_ptr release the context on each way out of Run, the exceptions included.
struct ContextFree {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

void CheckKey(std::string_view key) {
  // OpenSSL receives the key as a bare pointer and reads 32 bytes from it, so a shorter key would
  // be read past its end.
  if (key.size() != kKeySize) throw IoError("the cipher key must be exactly 32 bytes long");
}

// All of AES goes through one place; `encrypt` picks the direction.
std::string Run(std::string_view input, std::string_view key, bool encrypt) {
  CheckKey(key);
  // OpenSSL counts lengths in int. Leaving out one block keeps the padded output within that range
  // too.
  if (input.size() > static_cast<std::size_t>(INT_MAX) - kBlockSize) throw IoError("the text is too long to cipher");
  Context context(EVP_CIPHER_CTX_new());
  if (!context ||
      EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt ? 1 : 0) != 1) {
    ERR_clear_error();
    throw IoError("the cipher could not be set up");
  }
  // Padding adds 1 to 16 bytes when enciphering: 5 bytes become 16, and 16 become 32. One spare
  // block therefore covers the largest result, and the resize at the end cuts the string to what
  // was written.
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int written = 0;
  int last = 0;
  const bool ok = EVP_CipherUpdate(context.get(), out, &written, Bytes(input), static_cast<int>(input.size())) == 1 &&
                  EVP_CipherFinal_ex(context.get(), out + written, &last) == 1;
  if (!ok) {
    ERR_clear_error();  // Left queued, OpenSSL's report would be blamed on whoever uses it next.
    throw IoError(encrypt ? "the text could not be enciphered"
                          : "the text could not be deciphered: wrong key or damaged text");
  }
  output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
  return output;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// EVP_DecodeBlock is lenient (it skips surrounding whitespace and keeps padding as zero bytes), so the text
// is checked here first and the padding taken off its result.
std::string DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw IoError("the text is not valid Base64: its length is not a multiple of 4");
  std::size_t padding = 0;
  // The length is a non-zero multiple of 4 here, so there is a second character from the end to
  // look at. "TWE=" has a padding of 1 and "TQ==" of 2.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
  // At most two '=' at the end are left out of this check. Any other one counts as a character
  // outside the alphabet, so "A===" is refused at its second character.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (Base64Value(text[i]) < 0) {
      throw IoError(IsSpace(text[i]) ? "the text is not valid Base64: it has whitespace inside"
                                     : "the text is not valid Base64: it has a character outside the alphabet");
    }
  }
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw IoError("the text is too long to decipher");
  // Four characters decode to three bytes, padding included: "TQ==" fills 3 bytes, and taking off
  // the padding of 2 leaves 1.
  std::string bytes(text.size() / 4 * 3, '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), Bytes(text), static_cast<int>(text.size()));
  if (length < 0 || static_cast<std::size_t>(length) != bytes.size()) throw IoError("the text is not valid Base64");
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view text, std::string_view key) {
  const std::string sealed = Run(text, key, true);
  // Each started group of 3 bytes becomes 4 characters: 16 bytes give 6 groups, so 24 characters
  // plus the NUL, which the resize removes.
  std::string base64(4 * ((sealed.size() + 2) / 3) + 1, '\0');  // EVP_EncodeBlock ends it with a NUL.
  const int length =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), Bytes(sealed), static_cast<int>(sealed.size()));
  base64.resize(static_cast<std::size_t>(length));
  return base64;
}

std::string Cipher::Decipher(std::string_view base64, std::string_view key) {
  // Run checks the key as well, but checking it first reports a key of the wrong length ahead of
  // any trouble with the text.
  CheckKey(key);
  while (!base64.empty() && IsSpace(base64.front())) base64.remove_prefix(1);
  while (!base64.empty() && IsSpace(base64.back())) base64.remove_suffix(1);
  // Encrypt gives at least one padded block even for empty text, so an empty input cannot be its
  // output.
  if (base64.empty()) throw IoError("the enciphered text is empty");
  const std::string sealed = DecodeBase64(base64);
  if (sealed.size() % kBlockSize != 0) throw IoError("the text could not be deciphered: wrong key or damaged text");
  std::string text = Run(sealed, key, false);
  // A wrong key can by chance leave padding that OpenSSL accepts, so the result is also tested for
  // being text.
  if (!IsValidUtf8(text)) throw IoError("the text could not be deciphered: wrong key or damaged text");
  return text;
}

// The view covers a constant that lives as long as the program. It has no closing NUL, so its size
// must be used.
std::string_view Cipher::DataKey() { return std::string_view(kDataKey.data(), kDataKey.size()); }

}  // namespace xh
