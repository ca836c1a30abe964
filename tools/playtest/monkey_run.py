#!/usr/bin/env python3
"""Lets the monkey loose for many inputs over many seeds, in parallel processes, and sums up what it found.

Half the seeds start from a new game (through the opening, as tests/play/monkey.play does), half from the late life
that tests/play/late_save/1_life.play sets up and saves once; each of those runs on its own copy of that user
folder and loads slot 1. Each seed is one playtest process that runs `monkey N SEED`, which stops at the first
input that lets an error escape, breaks a rule of the records (negative gold, an item in two bags, a worn piece
missing from its bag) or leaves the player with no way back to a screen where the month can be turned. A failed
run's answer names the seed, the input and the screen; its saved state lands in the run's folder.

  tools/playtest/monkey_run.py --playtest bsan/playtest --inputs 1000000 --per-seed 5000 --jobs 12

Under a sanitized build, set the sanitizers' options as test.sh does (the command passes the environment on).
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LIFE = ROOT / "tests/play/late_save/1_life.play"
NEW_GAME = """seed {seed}
tap "开始游戏"
tap LoginPanel.Choose1_Btn
tap "确定"
until StoryPanel.btn 5
monkey {inputs} {seed}
"""
LATE = """seed {seed}
tap "开始游戏"
tap LoginPanel.Choose1_Btn
tap "确定"
until MainCtrl.ShowPanel(4) 5
monkey {inputs} {seed}
"""


def run_seed(playtest, work, late_user, seed, inputs, late):
    folder = work / f"seed-{seed}"
    folder.mkdir(parents=True, exist_ok=True)
    user = folder / "user"
    if late:
        shutil.copytree(late_user, user)
    script = folder / "run.play"
    script.write_text((LATE if late else NEW_GAME).format(seed=seed, inputs=inputs), encoding="utf-8")
    begun = time.monotonic()
    proc = subprocess.run([playtest, "--seed", str(seed), "--user-dir", user, script], cwd=folder,
                          capture_output=True, text=True)
    seconds = time.monotonic() - begun
    lines = [line for line in proc.stdout.splitlines() if line.startswith("{")]
    last = {}
    if lines:
        try:
            last = json.loads(lines[-1])
        except json.JSONDecodeError:
            pass
    ok = proc.returncode == 0 and last.get("inputs") == inputs
    result = {"seed": seed, "start": "late" if late else "new", "ok": ok, "seconds": round(seconds, 1),
              "inputs": last.get("input", last.get("inputs", 0)), "rescues": last.get("rescues", 0)}
    if not ok:
        result["status"] = proc.returncode
        result["answer"] = last
        result["stderr"] = proc.stderr[-4000:]
        result["folder"] = str(folder)
    else:
        shutil.rmtree(folder, ignore_errors=True)
    return result


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--playtest", default=str(ROOT / "build/playtest"))
    ap.add_argument("--inputs", type=int, default=1_000_000, help="inputs in all (default a million)")
    ap.add_argument("--per-seed", type=int, default=5000, help="inputs of each seed's run")
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--work", help="folder for the runs (default a temporary one); failed runs stay there")
    ap.add_argument("--minutes", type=float, help="stop starting new seeds after this long")
    args = ap.parse_args()
    args.playtest = str(Path(args.playtest).resolve())

    env_note = os.environ.get("ASAN_OPTIONS")
    os.environ.setdefault("SDL_AUDIODRIVER", "dummy")
    work = Path(args.work or tempfile.mkdtemp(prefix="xinhuo-monkey-"))
    work.mkdir(parents=True, exist_ok=True)
    late_user = work / "late-user"
    if not late_user.exists():
        made = subprocess.run([args.playtest, "--user-dir", late_user, LIFE], cwd=work, capture_output=True, text=True)
        if made.returncode != 0:
            sys.exit(f"the late life could not be set up:\n{made.stdout[-3000:]}\n{made.stderr[-3000:]}")

    seeds = list(range(args.first_seed, args.first_seed + max(1, -(-args.inputs // args.per_seed))))
    begun = time.monotonic()
    done, failed, inputs = 0, [], 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        pending = {}
        queue = iter(seeds)

        def submit():
            if args.minutes and time.monotonic() - begun > args.minutes * 60:
                return False
            seed = next(queue, None)
            if seed is None:
                return False
            pending[pool.submit(run_seed, args.playtest, work, late_user, seed, args.per_seed, seed % 2 == 0)] = seed
            return True

        for _ in range(args.jobs):
            if not submit():
                break
        while pending:
            finished, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for f in finished:
                pending.pop(f)
                r = f.result()
                done += 1
                inputs += r["inputs"]
                print(json.dumps(r, ensure_ascii=False), flush=True)
                if not r["ok"]:
                    failed.append(r)
                submit()
    minutes = (time.monotonic() - begun) / 60
    print(json.dumps({"seeds": done, "inputs": inputs, "failed": [r["seed"] for r in failed],
                      "minutes": round(minutes, 1), "jobs": args.jobs, "sanitized": bool(env_note),
                      "work": str(work)}, ensure_ascii=False))
    if not failed and not args.work:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
