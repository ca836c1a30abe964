// The data files: the text cipher that keeps casual eyes off them, reading and writing JSON tables and text
// files with or without it, copying a shipped file into the writable data folder, and the game's JSON indenter.
// Every file of the data-file set but Config.txt is stored as one line of Base64 text of AES-256-ECB.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/log.h"
#include "platform/io/web_request.h"
#include "platform/scene/routine.h"

namespace xh {

class EncryptDecipherTool {
 public:
  /// With the data key of the build.
  static std::string Encrypt(std::string_view text) { return Cipher::Encrypt(text, Cipher::DataKey()); }
  static std::string Encrypt(std::string_view text, std::string_view key) { return Cipher::Encrypt(text, key); }
  static std::string Decipher(std::string_view base64) { return Cipher::Decipher(base64, Cipher::DataKey()); }
  static std::string Decipher(std::string_view base64, std::string_view key) { return Cipher::Decipher(base64, key); }
};

class JsonCover {
 public:
  static std::string cover(std::string_view json) { return json::Indent(json); }
  static std::string returnLevel(int level) { return level > 0 ? std::string(size_t(level), '\t') : std::string(); }
};

class FileSet {
 public:
  /// The file's whole text, deciphered when asked; none for a missing file. A damaged file is an error that
  /// names it.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path, bool Decipher);
  /// Writes the text (enciphered when asked) in place of the file's content, making the folder and the file
  /// when they are missing. The folder is the path's own, so the suffix (the kind of file) is not needed to find it.
  static void WriteFile(const std::filesystem::path& path, std::string_view text, std::string_view suffix,
                        bool Encrypt);
  /// Copies a shipped file to the target, as it is stored (or enciphered when asked).
  static Routine WriteFile_IE(std::filesystem::path target, std::filesystem::path source, std::string suffix,
                              bool Encrypt);

  /// Writes text to a file, logging `created` after the name when the file is new.
  static void Write(const std::filesystem::path& path, std::string_view text, bool Encrypt, std::string_view created);
};

class JsonExecute {
 public:
  template <class T>
  static std::optional<T> ReadJSON(const std::filesystem::path& path, bool Decipher) {
    auto text = FileSet::ReadFile(path, Decipher);
    if (!text) return std::nullopt;
    return json::Read<T>(*text, path.filename().string());
  }
  template <class T>
  static void WriteJSON(const std::filesystem::path& path, const T& record, bool Encrypt) {
    WriteJSON(path, std::string_view(JsonCover::cover(json::Write(record))), Encrypt);
  }
  static void WriteJSON(const std::filesystem::path& path, std::string_view json, bool Encrypt) {
    FileSet::Write(path, json, Encrypt, " ：路径不存在json文件 自动新建");
  }
  static Routine WriteJSON_IE(std::filesystem::path target, std::filesystem::path source, bool Encrypt);
};

class FileSetball {
 public:
  /// A shipped file's text, fetched in one go; a failed fetch is an error.
  static std::string GetTxt_www(const std::filesystem::path& address);
  /// As GetTxt_www, from the first '{' or '[' on (dropping whatever stands before it).
  static std::string GetJSON_www(const std::filesystem::path& address);
  static std::optional<std::string> GetJSON_StreamReader(const std::filesystem::path& path) { return ReadText(path); }
};

}  // namespace xh
