#!/usr/bin/env bash
# Fails on code that clang-format would change, and on an include that points up the folder order:
# platform < core < items < world < battle < story < ui < app (a folder includes only folders before it).
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files 'src/*.h' 'src/*.cpp' 'tools/*.h' 'tools/*.cpp' 'tests/*.h' 'tests/*.cpp')
clang-format --dry-run --Werror "${files[@]}"

order=(platform core items world battle story ui app)
rank() { local i; for i in "${!order[@]}"; do [[ "${order[$i]}" == "$1" ]] && echo "$i" && return; done; echo -1; }
bad=0
for f in $(git ls-files 'src/*.h' 'src/*.cpp'); do
  own=$(echo "$f" | cut -d/ -f2)
  own_rank=$(rank "$own")
  while IFS= read -r inc; do
    top=${inc%%/*}
    r=$(rank "$top")
    [[ $r -lt 0 ]] && continue
    if [[ $r -gt $own_rank ]]; then
      echo "$f includes $inc: $own may not include $top"
      bad=1
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$f")
done
# Only the SDL layer touches SDL.
if git grep -nE '#include [<"]SDL' -- 'src/*' ':!src/platform/sdl/*' ; then
  echo "only src/platform/sdl may include SDL"
  bad=1
fi
exit $bad
