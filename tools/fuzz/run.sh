#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build-fuzz/) and runs each for a given time, one after another.
#   tools/fuzz/run.sh                 every target, 600 seconds each
#   tools/fuzz/run.sh 120 story       one target, two minutes
# Each target keeps its growing corpus in build-fuzz/corpus/<name>/ (seeded from the shipped content and from
# tools/fuzz/corpus/<name>/) and writes what breaks it to build-fuzz/findings/<name>/. The closing lines of
# each run (executions, coverage, corpus size) are gathered in build-fuzz/fuzz_summary.txt.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
shift || true
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then targets=(save_slot tables config story layout color_text); fi
jobs=${FUZZ_JOBS:-1}

tools/install_packages.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 -DXINHUO_FUZZ=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset DISPLAY WAYLAND_DISPLAY

content=content/data
declare -A seeds=(
  [save_slot]="$content/Json/npc_info.json $content/Json/npc_relative.json $content/Json/hero_info.json $content/Json/data.json"
  [tables]="$content/Json"
  [config]="$content/Config.txt"
  [story]="$content/XmlFile"
  [layout]="assets/layouts"
  [color_text]=""
)
summary=build-fuzz/fuzz_summary.txt
: >"$summary"
status=0
for t in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$t
  findings=build-fuzz/findings/$t
  mkdir -p "$corpus" "$findings"
  # The fuzzer reads seeds from folders: files named alone are copied into the corpus.
  for s in ${seeds[$t]}; do
    if [[ -d $s ]]; then cp -r "$s"/. "$corpus"/; else cp "$s" "$corpus"/; fi
  done
  [[ -d tools/fuzz/corpus/$t ]] && cp -r tools/fuzz/corpus/"$t"/. "$corpus"/
  extra=()
  [[ $jobs -gt 1 ]] && extra=(-fork="$jobs")
  log=build-fuzz/fuzz_$t.log
  echo "== $t: $seconds s"
  if build-fuzz/fuzz_"$t" "$corpus" -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$findings/" "${extra[@]}" >"$log" 2>&1; then
    result=clean
  else
    result="FOUND (see $log and $findings)"
    status=1
  fi
  { echo "== $t: $result"; grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -1 || true
    grep -E '^stat::' "$log" || true; } | tee -a "$summary"
done
exit $status
