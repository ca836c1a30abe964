// Config.txt, the list of the data-file set, read as a start reads it: parsed, its version taken, and the set it
// names read from the shipped content in the clear and checked. Every fault must name its file.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/startup/data_checks.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  xh::fuzz::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  using namespace xh;
  fuzz::ClearLog();
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  ConfigTable::VersionOf(text);
  try {
    const ConfigTable config = ConfigTable::Parse(text);
    fuzz::MustHold(!config.Entries().empty() && config.Version() == ConfigTable::VersionOf(text),
                   "the version is the first line's value");
    const DataSet set = DataSet::Read(fuzz::Content(), config, false);
    FaultList faults;
    CheckDataSet(set, faults);
    for (const DataFault& f : faults.faults()) fuzz::MustName(f.what(), f.file());
  } catch (const DataFault& fault) {
    fuzz::MustHold(!fault.file().empty(), "a fault names its file");
    fuzz::MustName(fault.what(), fault.file());
  }
  return 0;
}
