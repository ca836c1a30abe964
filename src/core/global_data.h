// The global state that screens and subsystems share: the save slot, the data folders, the current save record
// and the hand-over fields between screens.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "core/records/data.h"

namespace xh {

class SaveStore;

class GlobalData {
 public:
  /// The chosen save slot, "1", "2" or "3": the suffix of every slot key.
  static inline std::string SaveIndex = "1";
  /// The writable data folder and the shipped data folder.
  static inline std::filesystem::path UserFolder, ShippedFolder;
  /// The working and the shipped Config.txt, in those folders.
  static inline std::filesystem::path ConfigPath = "Config.txt", VerificationPath = "Config.txt";
  static inline xh::Data Data;
  /// The message log's text, kept while screens change.
  static inline std::string messageList;

  /// The save store in the writable data folder, opened on first use.
  static SaveStore& Saves();
  /// Points the game at its folders (and closes a store opened for other folders).
  static void SetFolders(std::filesystem::path user, std::filesystem::path shipped);

  /// Makes a record the current one.
  static void Init(xh::Data data);
};

}  // namespace xh
