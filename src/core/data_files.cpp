/*
 * Moves text between files and strings, passing it through the cipher only when the caller asks. A
 * missing file comes back as an empty optional, while a failed decipher is thrown on with the
 * file's name in front. Both copy entry points share one coroutine, which waits frame by frame for
 * its source before it writes the target.
 */
#include "core/data_files.h"

#include "platform/io/errors.h"

namespace xh {

std::optional<std::string> FileSet::ReadFile(const std::filesystem::path& path, bool Decipher) {
  auto text = ReadText(path);
  if (!text) {
    log::Debug("文件不存在  读取失败");
    return std::nullopt;
  }
  if (!Decipher) return text;
  try {
    return EncryptDecipherTool::Decipher(*text);
  } catch (const IoError& e) {
    // The cipher is handed only the text, so the name of the damaged file has to be added here.
    throw IoError(path.filename().string() + ": " + e.what());
  }
}

void FileSet::Write(const std::filesystem::path& path, std::string_view text, bool Encrypt, std::string_view created) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) log::Debug(path.filename().string() + std::string(created));
  // The enciphered string is a temporary that lives until this statement ends; a view of it kept
  // in a variable would dangle.
  WriteText(path, Encrypt ? std::string_view(EncryptDecipherTool::Encrypt(text)) : text);
}

void FileSet::WriteFile(const std::filesystem::path& path, std::string_view text, std::string_view /*suffix*/,
                        bool Encrypt) {
  Write(path, text, Encrypt, " ：路径不存在文件 自动新建");
}

namespace {
// Paths are taken by value so that the coroutine's frame owns them across its waits.
Routine Copy(std::filesystem::path target, std::filesystem::path source, bool Encrypt) {
  WebRequest request(source);
  while (!request.isDone()) co_await NextFrame();
  const std::string& fetched = request.bytes();  // a failed fetch ends the copy with its error
  WriteText(target, Encrypt ? std::string_view(EncryptDecipherTool::Encrypt(fetched)) : std::string_view(fetched));
}
}  // namespace

Routine FileSet::WriteFile_IE(std::filesystem::path target, std::filesystem::path source, std::string /*suffix*/,
                              bool Encrypt) {
  return Copy(std::move(target), std::move(source), Encrypt);
}

Routine JsonExecute::WriteJSON_IE(std::filesystem::path target, std::filesystem::path source, bool Encrypt) {
  return Copy(std::move(target), std::move(source), Encrypt);
}

std::string FileSetball::GetTxt_www(const std::filesystem::path& address) { return WebRequest(address).text(); }

std::string FileSetball::GetJSON_www(const std::filesystem::path& address) {
  const std::string text = GetTxt_www(address);
  log::Debug(text);
  // For example, `ab{"x":1}` gives `{"x":1}`.
  const size_t start = text.find_first_of("{[");
  if (start == std::string::npos) throw IoError(address.filename().string() + ": 不是 JSON 文本");
  return text.substr(start);
}

}  // namespace xh
