/*
 * Pins down the text form that Cipher gives to sealed data: AES-256 in ECB mode with PKCS7
 * padding, written as Base64. Known pairs fix the format in both directions, round trips cover the
 * padding, and the remaining tests feed in damaged text, foreign keys or keys of the wrong size.
 * Those failures have to arrive as IoError, so ErrorOf turns the error into its message and the
 * tests look for the telling words. A message must not contain the key.
 */
#include "platform/io/cipher.h"

#include <gtest/gtest.h>

#include "platform/io/errors.h"

namespace xh {
namespace {

// The expected texts were made with: openssl enc -aes-256-ecb -base64 -A -K <hex of kKey>
constexpr std::string_view kKey = "a-test-key-that-is-32-bytes-long";

struct Known {
  std::string_view text;
  std::string_view base64;
};
// The sizes matter: an empty text still fills one block of padding, 16 bytes or 24 characters, and
// a text of exactly 16 bytes gains a second block, 32 bytes or 44 characters. The last text has
// characters of several bytes.
const Known kKnown[] = {
    {"", "ldWvm9gnUGroSl9cxurNPg=="},
    {"0123456789abcdef", "zfIPmi65FpRR4I7iaxLDVpXVr5vYJ1Bq6EpfXMbqzT4="},
    {R"({"Id":1,"Name":"林清远","Note":"薪火相传，生生不息。"})",
     "6yAU6GH2CzED1YoWcaFxhtkdctTn/DL3EiaCKLmm5jggoSGHxXiTUbCoAJy85hCzaCQuzH2KyAktPhkMNyp/4jG970wm7UFIu8UPBXZLGUs="},
};

// Catches IoError alone; any other exception escapes and fails the test.
std::string ErrorOf(std::string_view base64, std::string_view key) {
  try {
    Cipher::Decipher(base64, key);
  } catch (const IoError& error) {
    return error.what();
  }
  return "(no error)";
}

TEST(Cipher, MatchesTheCommandLineToolBothWays) {
  for (const Known& known : kKnown) {
    EXPECT_EQ(Cipher::Encrypt(known.text, kKey), known.base64);
    EXPECT_EQ(Cipher::Decipher(known.base64, kKey), known.text);
  }
}

TEST(Cipher, RoundTripsAnyTextAtEveryPaddingLength) {
  std::string text;
  for (int length = 0; length < 40; ++length) {
    const std::string sealed = Cipher::Encrypt(text, kKey);
    const std::size_t blocks = text.size() / 16 + 1;  // PKCS7 always adds padding.
    // Base64 turns each started group of 3 bytes into 4 characters. For an empty text that is 4 *
    // ((16 + 2) / 3) = 24, for 48 bytes of text 4 * ((64 + 2) / 3) = 88.
    EXPECT_EQ(sealed.size(), 4 * ((blocks * 16 + 2) / 3)) << "length " << length;
    EXPECT_EQ(Cipher::Decipher(sealed, kKey), text);
    // The text grows by 3, 1 and 1 bytes in turn, giving sizes 0, 3, 4, 5, 8 and so on up to 65.
    // Over the 40 rounds these reach every remainder of 16, hence every padding length.
    text += (length % 3 == 0) ? "火" : "a";
  }
  const std::string awkward = "line\nnext\t{\"k\":[1,2]}\r\n\\ 🔥";
  EXPECT_EQ(Cipher::Decipher(Cipher::Encrypt(awkward, kKey), kKey), awkward);
}

TEST(Cipher, IgnoresWhitespaceAroundTheText) {
  EXPECT_EQ(Cipher::Decipher(std::string(kKnown[1].base64) + "\n", kKey), kKnown[1].text);
  EXPECT_EQ(Cipher::Decipher(" \r\n" + std::string(kKnown[1].base64) + "\r\n", kKey), kKnown[1].text);
}

TEST(Cipher, RejectsTextThatIsNotBase64) {
  const std::string good(kKnown[0].base64);  // 24 characters, two of padding.
  // Apart from the cut one and the last two, the cases keep all 24 characters and swap a single
  // one, so the length cannot be what gives them away. In "A===" the one letter carries 6 bits,
  // too few for a byte.
  const std::string cases[] = {
      good.substr(0, 23),                           // length
      good.substr(0, 12) + "\n" + good.substr(13),  // whitespace inside
      good.substr(0, 12) + " " + good.substr(13),
      good.substr(0, 12) + "-" + good.substr(13),  // the URL alphabet is not ours
      good.substr(0, 12) + "=" + good.substr(13),  // padding in the middle
      "====",
      "A===",
  };
  for (const std::string& text : cases)
    EXPECT_NE(ErrorOf(text, kKey).find("not valid Base64"), std::string::npos) << text;
  // Whitespace alone leaves nothing after trimming and gets its own message; a sealed empty text
  // is 24 characters long.
  EXPECT_NE(ErrorOf("  \n", kKey).find("empty"), std::string::npos);
}

TEST(Cipher, WrongKeyOrDamagedTextSaysSo) {
  const std::string sealed(kKnown[2].base64);
  std::string damaged = sealed;
  // Picks a letter different from the present one, so the text really changes but stays valid
  // Base64. The 108 characters hold 80 bytes; the one at 103 carries bits of byte 77, in the last
  // block, where the padding sits.
  damaged[damaged.size() - 5] = damaged[damaged.size() - 5] == 'A' ? 'B' : 'A';
  // The second key differs from kKey in a single bit, 'g' against 'G'.
  const std::string cases[][2] = {
      {sealed, "b-test-key-that-is-32-bytes-long"},
      {sealed, "a-test-key-that-is-32-bytes-lonG"},
      {damaged, std::string(kKey)},
      {"QUJD", std::string(kKey)},  // Three bytes: not a whole block.
  };
  for (const auto& c : cases) {
    EXPECT_NE(ErrorOf(c[0], c[1]).find("could not be deciphered: wrong key or damaged text"), std::string::npos)
        << c[0];
  }
}

TEST(Cipher, RejectsADecipheredTextThatIsNotUtf8) {
  // The key is right and the padding intact, so only the UTF-8 check can refuse this text; 0xFF
  // never occurs in UTF-8.
  const std::string sealed = Cipher::Encrypt("\xFF\xFE not text", kKey);
  EXPECT_NE(ErrorOf(sealed, kKey).find("could not be deciphered"), std::string::npos);
}

TEST(Cipher, KeyMustBe32BytesAndIsNeverShown) {
  // One byte short, one byte over, and empty.
  for (const std::string& key : {std::string(kKey.substr(1)), std::string(kKey) + "!", std::string()}) {
    try {
      Cipher::Encrypt("x", key);
      ADD_FAILURE() << "no error for a key of " << key.size() << " bytes";
    } catch (const IoError& error) {
      EXPECT_NE(std::string(error.what()).find("32 bytes"), std::string::npos);
      // Searching for an empty string succeeds at position 0, so the check makes sense only for a
      // key with bytes in it.
      if (!key.empty()) {
        EXPECT_EQ(std::string(error.what()).find(key), std::string::npos);
      }
    }
    EXPECT_NE(ErrorOf(kKnown[0].base64, key).find("32 bytes"), std::string::npos);
  }
}

TEST(Cipher, DataKeyIsAUsableKeyThatNoErrorShows) {
  const std::string_view key = Cipher::DataKey();
  ASSERT_EQ(key.size(), 32u);
  EXPECT_EQ(Cipher::Decipher(Cipher::Encrypt("存档", key), key), "存档");
  // Two ways to fail are tried with the built-in key: a text sealed with another key, and one that
  // is not Base64.
  EXPECT_EQ(ErrorOf(kKnown[2].base64, key).find(key), std::string::npos);
  EXPECT_EQ(ErrorOf("!!!!", key).find(key), std::string::npos);
}

}  // namespace
}  // namespace xh
