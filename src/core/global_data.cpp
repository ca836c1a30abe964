#include "core/global_data.h"

#include "platform/io/save_store.h"

namespace xh {
namespace {
std::unique_ptr<SaveStore>& Store() {
  static std::unique_ptr<SaveStore> store;
  return store;
}
}  // namespace

SaveStore& GlobalData::Saves() {
  auto& s = Store();
  if (!s) s = std::make_unique<SaveStore>(UserFolder / "saves.db");
  return *s;
}

void GlobalData::SetFolders(std::filesystem::path user, std::filesystem::path shipped) {
  UserFolder = std::move(user);
  ShippedFolder = std::move(shipped);
  ConfigPath = UserFolder / "Config.txt";
  VerificationPath = ShippedFolder / "Config.txt";
  Store().reset();
}

void GlobalData::Init(xh::Data data) { Data = std::move(data); }

}  // namespace xh
