// Resource folders: every asset of a named folder (the skill and buff definitions), read as text, in name order
// so that every start sees them alike.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace xh {

class Resources {
 public:
  struct Asset {
    std::string name;  // the file name without its extension
    std::string file;  // the file name as it stands in the folder
    std::string text;
  };
  /// The folder that holds the resource folders.
  static void SetRoot(std::filesystem::path root);
  /// Every file of the folder (not of its subfolders), by name; a missing folder holds nothing. A folder name
  /// that would leave the root, or a file that cannot be read, is an error naming it.
  static std::vector<Asset> LoadAll(const std::string& folder);
  /// The same for a folder given by its path (the packer reads the content's folders so).
  static std::vector<Asset> LoadFolder(const std::filesystem::path& dir);
};

}  // namespace xh
