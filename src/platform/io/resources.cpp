/*
 * Lists a folder's regular files, sorts their paths, then reads each one whole into an Asset.
 * LoadAll only checks the folder name and joins it to the root kept by SetRoot; until that is set,
 * names resolve against the working directory.
 */
#include "platform/io/resources.h"

#include <algorithm>

#include "platform/io/errors.h"
#include "platform/io/files.h"

namespace xh {
namespace {
std::filesystem::path& RootPath() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }

std::vector<Resources::Asset> Resources::LoadAll(const std::string& folder) {
  const std::filesystem::path relative(folder);
  // Judged part by part: "a/../b" is refused though it stays inside, while "a..b" passes.
  if (folder.empty() || relative.is_absolute() ||
      std::any_of(relative.begin(), relative.end(), [](const auto& part) { return part == ".."; }))
    throw IoError("resource folder \"" + folder + "\" would leave the resources");
  return LoadFolder(RootPath() / relative);
}

std::vector<Resources::Asset> Resources::LoadFolder(const std::filesystem::path& dir) {
  std::vector<Asset> assets;
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) return assets;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  if (ec) throw IoError(dir.string() + ": " + ec.message());
  // Directory iteration promises no order, so sorting is what makes the result repeatable.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    auto text = ReadText(f);
    if (!text) throw IoError(f.string() + ": vanished while being read");
    assets.push_back({f.stem().string(), f.filename().string(), std::move(*text)});
  }
  return assets;
}

}  // namespace xh
