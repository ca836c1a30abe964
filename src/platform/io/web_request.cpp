/*
 * Reads the whole file in the constructor, so a request is finished as soon as it exists. A
 * failure is kept as a message and thrown only when bytes() or text() is asked for.
 */
#include "platform/io/web_request.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/io/errors.h"
#include "platform/io/utf8_check.h"

namespace xh {

WebRequest::WebRequest(std::filesystem::path address) : address_(std::move(address)) {
  std::ifstream in(address_, std::ios::binary);
  if (!in) {
    error_ = address_.string() + ": cannot be fetched (" + std::strerror(errno) + ")";
    return;
  }
  std::ostringstream all;
  // An empty file sets the fail bit on `all`, not on `in`, so it counts as fetched.
  all << in.rdbuf();
  if (in.bad()) {
    error_ = address_.string() + ": read failed";
    return;
  }
  bytes_ = std::move(all).str();
}

const std::string& WebRequest::bytes() const {
  if (!ok()) throw IoError(error_);
  return bytes_;
}

std::string WebRequest::text() const {
  std::string_view t = bytes();
  if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
  if (!IsValidUtf8(t)) throw IoError(address_.string() + ": is not UTF-8 text");
  return std::string(t);
}

}  // namespace xh
