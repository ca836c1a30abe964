// The loader: makes sure the writable data folder holds the current data-file set, loads the tables into their
// registries and opens the next screen, showing its progress on the load panel. The rules it follows are in
// config_table.h, data_set.h and load_game.h; this component only runs them in order and shows them.
//
// The working Config.txt is removed before the first file of a copy is replaced and written after the last, so a
// folder whose copy was cut short is copied again whole at the next start. When the folder or the store cannot be
// written (a full disk, no permission, another running game holding the store), the panel says so in words,
// naming the file or folder, and nothing of the folder is removed.
//
// When a file of the set, Config.txt or the chosen save slot is missing or damaged, the load stops: the panel names
// the file, no screen opens and the back control leads to the title. A fault of the set also drops the working
// Config.txt, so that the next attempt copies the whole set afresh; a damaged slot is left as it is.
#pragma once

#include <optional>
#include <string>

#include "core/startup/config_table.h"
#include "core/startup/data_set.h"
#include "platform/io/errors.h"
#include "platform/scene/type_info.h"
#include "platform/widgets/button.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/text.h"

namespace xh {

class Loading : public Component {
 public:
  Handle<Object> loadPanel;
  Handle<xh::Slider> Slider;
  Handle<Text> Log, Message, MessageBody;
  /// Shown once a load has stopped on a fault: back to the title.
  Handle<Button> BackBtn;
  /// The configuration table, rebuilt from the working Config.txt at every start.
  ConfigTable Config;

  void Awake() override;

  /// Starts the loading routine (unless one is running).
  void Load();
  Routine Load_IE();
  /// The version check: copies the set when the working Config.txt is missing or its version differs from the
  /// shipped one, and builds `Config`. The working Config.txt is written only once every file is in place, so an
  /// interrupted copy is made again at the next start.
  Routine VerificationVersion_IE();
  /// The same check in one go, reading both copies of Config.txt as files and copying with ReWriteFile.
  void VerificationVersion();
  /// Copies the set named by `Config` from the shipped folder, file by file, as stored (enciphered).
  Routine ReWriteFile_IE();
  /// The same copy in one go, in the order of the one-go loaders; every file stays enciphered as shipped.
  void ReWriteFile();
  /// The load table and the start branches, in one go.
  void InitData_2();
  void OnClick_Back();
  /// Shows on the panel, in words, a file or folder that cannot be written, and the way back to the title.
  void ShowIoProblem(const IoError& error);
  /// Shows a message that does not stop the game (such as a damaged store set aside), and the way back.
  void ShowNotice(const std::string& title, const std::string& message);

  /// Whether the last load stopped on a fault.
  bool Failed() const { return failed_; }

  static void Describe(TypeBuilder<Loading>& t);

 private:
  // The steps that both forms of the version check share.
  bool NeedsCopy(const std::optional<std::string>& working, const std::string& shipped);
  void BeginCopy(const std::string& shipped);
  void EndCopy(const std::string& shipped);
  void TakeConfig(const std::optional<std::string>& working);
  Routine CopyFile_IE(DataFile file);
  DataFile TableFile(const char* key) const;
  void ShowFault(const DataFault& fault, bool slot);
  bool failed_ = false;
  bool running_ = false;
};

}  // namespace xh
