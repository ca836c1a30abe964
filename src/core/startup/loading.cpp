#include "core/startup/loading.h"

#include "core/data_files.h"
#include "core/global_data.h"
#include "core/scene_jump.h"
#include "core/startup/load_game.h"
#include "core/startup/save_slot.h"
#include "platform/io/errors.h"
#include "platform/io/save_store.h"

namespace xh {
namespace {

// The files before the world map's scene files, and after them, in the order of each form of the copy.
constexpr const char* kCopyFirst[] = {"KnapsackPath", "EquipmentRefineInfoPath", "MapPath"};
constexpr const char* kCopyThen[] = {"NPCPath",    "NPCInfoPath",     "NpcRelativeNetPath", "HeroInfoPath",
                                     "BattlePath", "SceneBattlePath", "FatePath",           "RacePath",
                                     "JobPath",    "StorePath",       "DataPath",           "TalentPath"};
constexpr const char* kOneGoThen[] = {"BattlePath", "SceneBattlePath", "FatePath",           "RacePath",
                                      "NPCPath",    "NPCInfoPath",     "NpcRelativeNetPath", "HeroInfoPath",
                                      "JobPath",    "StorePath",       "DataPath",           "TalentPath"};

/// What a shipped file that cannot be fetched is.
constexpr const char* kShippedMissing = "随游戏发行的这个文件缺失或无法读取";

/// The shipped Config.txt as `fetch` gives it; a fetch that fails is a fault of Config.txt.
template <class Fetch>
std::string ShippedConfig(Fetch&& fetch) {
  try {
    return fetch();
  } catch (const IoError& e) {
    log::Warn(e.what());
    throw DataFault(ConfigTable::kFile, kShippedMissing);
  }
}

/// The working Config.txt, or none; one that cannot be read counts as missing, so the set is copied again.
std::optional<std::string> ReadWorkingConfig() {
  try {
    return ReadText(GlobalData::ConfigPath);
  } catch (const IoError& e) {
    log::Warn(e.what());
    return std::nullopt;
  }
}

/// Where a file of the set is copied from and to.
struct CopyPaths {
  std::filesystem::path target, source;
};
CopyPaths PathsOf(const DataFile& f) {
  return {DataPath::Join(GlobalData::UserFolder, f.file, f.file, f.entry),
          DataPath::Join(GlobalData::ShippedFolder, f.file, f.file, f.entry)};
}

/// Called while a copy's IoError is handled. A failure to write the target (the file, or the folder made for it)
/// passes on as the IoError it is: the fault is the writable folder's. Any other is a fault of the shipped set.
[[noreturn]] void CopyFailed(const IoError& e, const DataFile& f, const std::filesystem::path& target) {
  if (!e.path().empty() && (e.path() == target || e.path() == target.parent_path())) throw;
  log::Warn(e.what());
  throw DataFault(f.file, kShippedMissing);
}

void CopyNow(const DataFile& f) {
  const auto [target, source] = PathsOf(f);
  try {
    FileSet::WriteFile(target, WebRequest(source).bytes(), f.suffix, false);
  } catch (const IoError& e) {
    CopyFailed(e, f, target);
  }
}

}  // namespace

void Loading::Describe(TypeBuilder<Loading>& t) {
  t.Ref("loadPanel", &Loading::loadPanel);
  t.Ref("Slider", &Loading::Slider);
  t.Ref("Log", &Loading::Log);
  t.Ref("Message", &Loading::Message);
  t.Ref("MessageBody", &Loading::MessageBody);
  t.Ref("BackBtn", &Loading::BackBtn);
}

void Loading::Awake() {
  BackBtn->onClick.Clear();
  BackBtn->onClick.Add([this] { OnClick_Back(); });
}

void Loading::Load() {
  if (running_) return;
  StartRoutine(Load_IE());
}

Routine Loading::Load_IE() {
  running_ = true;
  failed_ = false;
  loadPanel->SetShown(true);
  BackBtn->object().SetShown(false);
  Slider->SetValue(0);
  Message->SetText("");
  MessageBody->SetText("");
  Log->SetText("正在验证游戏必须数据文件");
  try {
    // The store is opened first: while another running game holds it, nothing of the folder is touched.
    GlobalData::Saves();
    co_await VerificationVersion_IE();
    Log->SetText("正在加载...");
    InitData_2();
  } catch (const SlotFault& fault) {
    ShowFault(fault, true);
  } catch (const DataFault& fault) {
    ShowFault(fault, false);
  } catch (const IoError& e) {
    ShowIoProblem(e);
  } catch (const std::exception& e) {
    ShowFault(DataFault("", e.what()), false);
  }
  running_ = false;
}

bool Loading::NeedsCopy(const std::optional<std::string>& working, const std::string& shipped) {
  if (!working) {
    log::Debug(shipped);
    log::Debug("备份配置文件");
    return true;
  }
  const std::string old_version = ConfigTable::VersionOf(*working);
  log::Debug("当前版本: " + old_version);
  Message->SetText("读取完成 " + shipped);
  const std::string new_version = ConfigTable::VersionOf(shipped);
  MessageBody->SetText("最新版本: " + new_version);
  log::Debug("最新版本: " + new_version);
  // A working copy without a version is as good as none.
  if (old_version == new_version && !old_version.empty()) return false;
  MessageBody->SetText("版本不符");
  log::Debug("更新配置文件");
  return true;
}

void Loading::BeginCopy(const std::string& shipped) {
  Config = ConfigTable::Parse(shipped);
  Message->SetText(Message->text() + "开始重新写入游戏文件");
  // Without a working Config.txt the folder counts as never copied: a copy cut short at any file is made again
  // whole at the next start, whatever version that start ships.
  RemoveFile(GlobalData::ConfigPath);
}

void Loading::EndCopy(const std::string& shipped) {
  FileSet::WriteFile(GlobalData::ConfigPath, shipped, ".txt", false);
  // A copy cut short may have left a temporary file beside the one it was replacing.
  if (const int left = RemoveLeftovers(GlobalData::UserFolder)) log::Infof("清理了 {} 个中断写入留下的临时文件", left);
  Message->SetText("写入完成");
}

void Loading::TakeConfig(const std::optional<std::string>& working) {
  if (!working) throw DataFault(ConfigTable::kFile, "没有写成");
  Config = ConfigTable::Parse(*working);
}

Routine Loading::VerificationVersion_IE() {
  Message->SetText("版本校验-1");
  const auto working = ReadWorkingConfig();
  WebRequest request(GlobalData::VerificationPath);
  while (!request.isDone()) co_await NextFrame();
  const std::string shipped = ShippedConfig([&] { return request.text(); });
  const bool copy = NeedsCopy(working, shipped);
  Message->SetText("版本校验-2   ");
  if (copy) {
    BeginCopy(shipped);
    co_await ReWriteFile_IE();
    EndCopy(shipped);
  }
  TakeConfig(copy ? ReadWorkingConfig() : working);
}

void Loading::VerificationVersion() {
  Message->SetText("版本校验-1");
  const auto working = ReadWorkingConfig();
  const std::string shipped = ShippedConfig([] { return FileSetball::GetTxt_www(GlobalData::VerificationPath); });
  const bool copy = NeedsCopy(working, shipped);
  Message->SetText("版本校验-2   ");
  if (copy) {
    BeginCopy(shipped);
    ReWriteFile();
    EndCopy(shipped);
  }
  TakeConfig(copy ? ReadWorkingConfig() : working);
}

DataFile Loading::TableFile(const char* key) const {
  const std::string& file = Config.Get(key);
  DataPath::Join(GlobalData::UserFolder, file, ConfigTable::kFile, key);
  return {file, key, ".json", 0};
}

Routine Loading::CopyFile_IE(DataFile file) {
  MessageBody->SetText(file.file);
  const CopyPaths paths = PathsOf(file);
  try {
    Routine copy = file.suffix == ".xml" ? FileSet::WriteFile_IE(paths.target, paths.source, file.suffix, false)
                                         : JsonExecute::WriteJSON_IE(paths.target, paths.source, false);
    co_await copy;
  } catch (const IoError& e) {
    CopyFailed(e, file, paths.target);
  }
}

Routine Loading::ReWriteFile_IE() {
  for (const char* key : kCopyFirst) co_await CopyFile_IE(TableFile(key));
  const std::string& world_file = Config.Get("MapPath");
  const auto world = ReadTable<MainMaps>(GlobalData::UserFolder, world_file, "MapPath", true);
  const std::vector<DataFile> scenes = DataSet::SceneFiles(*world, world_file);
  const float total = float(std::size(kCopyFirst) + scenes.size() + std::size(kCopyThen));
  float done = float(std::size(kCopyFirst));
  for (const DataFile& f : scenes) {
    Slider->SetValue(++done / total);
    co_await CopyFile_IE(f);
  }
  for (const char* key : kCopyThen) {
    Slider->SetValue(++done / total);
    co_await CopyFile_IE(TableFile(key));
  }
}

void Loading::ReWriteFile() {
  for (const char* key : kCopyFirst) CopyNow(TableFile(key));
  const std::string& world_file = Config.Get("MapPath");
  const auto world = ReadTable<MainMaps>(GlobalData::UserFolder, world_file, "MapPath", true);
  for (const DataFile& f : DataSet::SceneFiles(*world, world_file)) CopyNow(f);
  for (const char* key : kOneGoThen) CopyNow(TableFile(key));
}

void Loading::InitData_2() {
  LoadRequest request;
  request.folder = GlobalData::UserFolder;
  request.config = &Config;
  request.saves = &GlobalData::Saves();
  request.slot = GlobalData::SaveIndex;
  request.kind = ReadStartKind(GlobalData::Saves());
  request.progress = [this](std::string_view message, int row) {
    if (!message.empty()) {
      Log->SetText(std::string(message));
      Message->SetText(std::string(message));
    }
    Slider->SetValue(float(row) / 15);
  };
  const std::string screen = LoadGame(request, LoadReceivers::ForGame());
  Message->SetText("全部加载完成");
  Log->SetText("跳转场景。。。");
  SceneJump::Instance().JumpToScene(screen);
}

void Loading::ShowFault(const DataFault& fault, bool slot) {
  failed_ = true;
  log::Error(fault.what());
  Log->SetText(slot ? "存档已损坏，无法读取" : "游戏数据有误，无法开始");
  MessageBody->SetText(fault.file().empty() ? std::string() : (slot ? "存档：" : "文件：") + fault.file());
  Message->SetText(WithoutSource(fault.what(), fault.file()));
  BackBtn->object().SetShown(true);
  if (!slot) {
    std::error_code ignored;
    std::filesystem::remove(GlobalData::ConfigPath, ignored);
  }
}

void Loading::ShowIoProblem(const IoError& error) {
  failed_ = true;
  log::Error(error.what());
  loadPanel->SetShown(true);
  Slider->SetValue(0);
  const bool busy = error.kind() == IoError::Kind::Busy;
  Log->SetText(busy ? "存档正被另一个薪火录使用" : "存档与数据文件夹无法写入");
  MessageBody->SetText(error.path().empty() ? std::string() : "位置：" + error.path().string());
  Message->SetText(PlayerMessage(error));
  BackBtn->object().SetShown(true);
}

void Loading::ShowNotice(const std::string& title, const std::string& message) {
  loadPanel->SetShown(true);
  Slider->SetValue(0);
  Log->SetText(title);
  MessageBody->SetText("");
  Message->SetText(message);
  BackBtn->object().SetShown(true);
}

void Loading::OnClick_Back() {
  BackBtn->object().SetShown(false);
  loadPanel->SetShown(false);
}

}  // namespace xh
