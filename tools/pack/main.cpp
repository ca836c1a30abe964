// pack: checks the data-file set in the clear and writes the shipped data folder; the build runs it every time.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "pack/pack.h"
#include "platform/io/files.h"

// Turns the command line into one call of Check or Pack: without a target folder the set is only
// checked, with one it is also written. Faults go to stderr and end the run with exit code 1, so a
// build step that calls it stops there. Otherwise the version, the reach report or its summary is
// printed, depending on the flags.
int main(int argc, char** argv) {
  CLI::App cli{"pack — 检查数据文件并写出随游戏发行的数据文件夹"};
  std::string content, shipped;
  cli.add_option("CONTENT", content, "明文的数据文件夹（如 content/data）");
  cli.add_option("SHIPPED", shipped, "要写出的数据文件夹（如 build/data）；不给时只检查，不写出");
  std::vector<std::string> resources;
  cli.add_option("--resources", resources, "资源文件夹所在处与程序文件夹（如 content build）")->expected(2);
  bool report = false;
  cli.add_flag("--report", report, "打印可达与用度报告；不给数据文件夹时，检查本次构建所用的内容");
  std::string report_file;
  cli.add_option("--report-file", report_file, "把可达与用度报告写进这个文件（如 build/pack_report.md）");
  CLI11_PARSE(cli, argc, argv);
  // Alone, --report looks at the content that this build packs.
  if (content.empty() && report) {
    // Only from is read when nothing is packed, so the same folder can stand for both.
    content = XINHUO_PACKED_CONTENT;
    if (resources.empty()) resources = {XINHUO_PACKED_RESOURCES, XINHUO_PACKED_RESOURCES};
  }
  // A content folder alone is not enough: a target, --report or --report-file must say what is
  // wanted from it.
  if (content.empty() || (shipped.empty() && !report && report_file.empty())) {
    std::fprintf(stderr, "%s", cli.help().c_str());
    return 1;
  }
  try {
    std::optional<xh::pack::ResourceFolders> folders;
    if (resources.size() == 2) folders = xh::pack::ResourceFolders{resources[0], resources[1]};
    const xh::pack::Result result =
        shipped.empty() ? xh::pack::Check(content, folders) : xh::pack::Pack(content, shipped, folders);
    for (const xh::DataFault& fault : result.faults) std::fprintf(stderr, "%s: %s\n", content.c_str(), fault.what());
    if (!result.faults.empty()) {
      std::fprintf(stderr, "数据文件有 %zu 处错误，没有写出\n", result.faults.size());
      return 1;
    }
    if (!report) std::printf("数据文件版本 %s\n", result.version.c_str());
    // Check fills the reach report only when it has resource folders, so without them there is
    // nothing to print.
    if ((report || !report_file.empty()) && !folders) {
      std::fprintf(stderr, "可达与用度报告要读技能与 buff 的定义，请同时给出 --resources\n");
      return 1;
    }
    if (report) std::printf("%s", result.reach.Markdown().c_str());
    if (!report_file.empty()) {
      xh::WriteText(report_file, result.reach.Markdown());
      if (!report) std::printf("%s", result.reach.Summary().c_str());
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pack 失败：%s\n", e.what());
    return 1;
  }
}
