// Whole-file reading and writing for the game's text files (data, layouts, settings). Reads check that the
// text is UTF-8; writes replace the file atomically, so a crash or power loss leaves either the old text or
// the new one, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace xh {

// The file's text without a leading UTF-8 byte order mark, or nullopt when there is no such file. Throws
// IoError naming the path when the file cannot be read or is not valid UTF-8.
std::optional<std::string> ReadText(const std::filesystem::path& path);

// Creates the missing folders of path.parent_path(), writes the text beside the target under a temporary
// name, flushes it to disk and renames it over the target. Throws IoError naming the path and the reason;
// the old file is then untouched and the temporary file removed. The one exception is a failure to flush
// the folder after the rename: the new text is in place then, but may not survive a power loss.
void WriteText(const std::filesystem::path& path, std::string_view text);

// Flushes the folder of the path, so that a rename or removal in it is on disk. Throws IoError naming the path.
void FlushFolderOf(const std::filesystem::path& path);

// Removes the file, if there is one, and flushes its folder, so that the removal is on disk before whatever
// the caller writes next. Throws IoError naming the path.
void RemoveFile(const std::filesystem::path& path);

// Whether the name is one that WriteText gives its temporary file ("<name>.tmp<pid>-<n>").
bool IsLeftover(const std::filesystem::path& path);
// Removes, below the folder, the temporary files that writes cut short by a crash left behind, and says how
// many. Only for a folder that no other running program writes.
int RemoveLeftovers(const std::filesystem::path& folder);

}  // namespace xh
