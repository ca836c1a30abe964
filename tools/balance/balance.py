#!/usr/bin/env python3
"""Measures the world's balance with the playtest driver over many seeds and prints a Markdown table.

Each measurement is one playtest process with its own temporary user folder, so runs share nothing and can go in
parallel. The battle spots, their levels (read from the "适合…级" of each spot's introduction), the bosses and the
team's gear and skills all come from the data set in the clear, so the table follows the content as it changes.

Rows:
  first-quick    the quick start's character, as it starts, walks to the first battle spot by taps and fights it
  first-created  a character made on the creation form (the race changes with the seed) does the same
  boss-NAME      a boss battle with the party it is meant for (BOSS_PARTY: 鸡中霸王 the player character alone,
                 拳师 with one member, 猴王 with two, the last three with three) at the boss's stated level, and the
                 same party ten levels lower (level 1 at the lowest: for 鸡中霸王 that is nine lower)
  alone          the player character alone, at each level the introduction names, against every spot of 野鸡坡 and
                 芦苇荡 that is no boss's: it should win 7 in 10 (at 芦苇荡, or the introduction says 最好结伴)
  turns          the player's turns of every battle spot that is no boss's, with a team at the spot's level
  ages           a team from level 1 walks to the hardest spot at its level whose refresh time has passed, fights
                 it and reads the level books it won, month after month (下个月 when no spot is ready); the age and
                 the months spent when it first reaches each spot's level, against the character's lifespan

A team: the quick start's character and --members people of the ready-made ones (陆青锋, 石大壮, 白芷, 胡九娘,
柳如烟 in that order; a boss row takes its own party, the alone row none), all set to the level by set-state. Each wears the four pieces of the gear run and the weapon
of its sect's liked kind whose quality fits the level (quality = level / 10, at most 4), plain pieces without rolled
extras, and knows the first 1 + level / 10 skills of its sect's study list. The bag keeps the quick start's food
(restocked after each fight of the ages row). The boss, alone and turns rows start a battle with `battle ID` over the main
screen and play it by `fight`; the first and ages rows walk to the spot and challenge it by taps. In the ages row the
books are read by set-state (each level costs as many books as it is high, as the book itself does), and the
members follow the character's level; visitors' offers are turned down and a spar that comes anyway is fought.
"""

import argparse
import concurrent.futures
import json
import os
import re
import statistics
import subprocess
import sys
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# The boss kinds whose battles carry the main tale, in the tale's order.
BOSS_KINDS = ["鸡中霸王", "拳师", "猴王", "黑暗大法师", "黑手", "被污染的世界意志"]
# The party each boss is meant for: the people beside the player character. The player meets the first boss alone
# and gathers companions as the tale goes on; the spots' introductions and the tale's hints say the same.
BOSS_PARTY = {"鸡中霸王": 0, "拳师": 1, "猴王": 2, "黑暗大法师": 3, "黑手": 3, "被污染的世界意志": 3}
# The scenes where a lone player trains, whose spots are measured alone as well: 野鸡坡 must suit one person at every
# spot; at 芦苇荡 a spot that a lone player loses often says so in its introduction.
ALONE_SCENES = {3: ("野鸡坡", False), 2: ("芦苇荡", True)}
# Said in a spot's introduction when a lone player at its level should not go there alone.
TOGETHER = "最好结伴"
# The ready-made people who join the team, in the order they are taken.
MEMBERS = [8, 4, 3, 5, 7]
# The player's grid is six cells wide; these 2x2 footprints of it do not overlap, the player character's first.
FOOTPRINTS = [[14, 15, 20, 21], [2, 3, 8, 9], [0, 1, 6, 7], [12, 13, 18, 19], [4, 5, 10, 11], [16, 17, 22, 23]]
LEVEL_BOOK = 16


def read_rules(header):
    """The sects' study lists, their liked weapon kinds, the gear runs and the level cap, read from the game's own
    table of rules so that the team follows it."""
    text = header.read_text(encoding="utf-8")

    def block(name):
        found = re.search(name + r"\{(.*?)\};", text, re.S)
        if not found:
            raise SystemExit(f"{header} has no table {name}")
        return found.group(1)

    def numbers(t):
        return [int(x) for x in re.findall(r"\d+", t)]

    runs = {kind: numbers(block(r"std::vector<int> Equipment_" + kind)) for kind in
            ("head", "chest", "leg", "boot", "sword", "axe", "rod")}
    kinds = {"剑": runs["sword"], "斧": runs["axe"], "杖": runs["rod"]}
    skills = {int(f): numbers(l) for f, l in re.findall(r"\{(\d+),\s*\{([\d,\s]*)\}\}", block("FateToSkill"))}
    weapons = {int(f): kinds[k] for f, k in re.findall(r'\{(\d+),\s*"(.)"\}', block("LikeWeapon"))}
    cap = re.search(r"MaxLevel = (\d+);", text)
    return {"skills": skills, "weapons": weapons, "gear": [runs[k] for k in ("head", "chest", "leg", "boot")],
            "max_level": int(cap.group(1)) if cap else 50}


RULES = read_rules(ROOT / "src" / "core" / "rules" / "balance.h")
MAX_LEVEL = RULES["max_level"]

QUICK_START = ['tap "开始游戏"', 'tap "快速开始"', "until MainCtrl.ShowPanel(4) 5"]
# The creation form's four race buttons, in button order, and the opening's choices on the way out.
RACE_BUTTONS = ["Race_1_Btn", "Race_2_Btn", "Race_3_Btn", "Race_4_Btn"]


def created_start(seed):
    race = RACE_BUTTONS[seed % len(RACE_BUTTONS)]
    return ['tap "开始游戏"', "tap LoginPanel.Choose1_Btn", 'tap "确定"', "until StoryPanel.btn 5", "read-story",
            'tap "这就投胎"', "read-story", "until OriginPanel.Ok_Btn 5", f"tap OriginPanel.{race}",
            "tap OriginPanel.Random_Btn", "tap OriginPanel.Ok_Btn", "read-story", 'tap "不照了，长啥样都行"',
            "read-story any", "until OtherPanel.SceneBtn 10"]


DIGITS = {"一": 1, "二": 2, "两": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8, "九": 9}


def chinese_number(text):
    """一 to 九十九 as written in the introductions."""
    if text.isdigit():
        return int(text)
    if "十" in text:
        tens, _, ones = text.partition("十")
        return (DIGITS[tens] if tens else 1) * 10 + (DIGITS[ones] if ones else 0)
    return DIGITS[text]


@dataclass
class Spot:
    id: int
    name: str
    battle: int
    scene: int
    point: int
    level: int
    refresh: int
    boss: str = ""  # the boss kind that the battle holds, if any
    together: bool = False  # the introduction tells a lone player to find company


@dataclass
class World:
    spots: list
    heroes: dict
    items: dict  # id → the item's record, with its bag list's name under "_list"
    scenes: dict  # id → the scene's name and its points {id: (name, links)}
    regions: dict  # scene id → the name of the region whose map shows it


def load_world(json_dir):
    def read(name):
        with open(json_dir / name, encoding="utf-8") as f:
            return json.load(f)

    battles = {b["BattleId"]: [h["Name"] for h in b["Heros"]] for b in read("battle.json")["Battles"]}
    spots = []
    for s in read("scene_battle.json")["SceneBattles"]:
        found = re.search(r"适合([一二两三四五六七八九十\d]+)级", s["Log"])
        if not found:
            raise SystemExit(f"战斗点 {s['SceneBattleId']}（{s['Name']}）的介绍没有写适合的等级")
        enemies = battles.get(s["BattleId"], [])
        boss = next((k for k in BOSS_KINDS if k in enemies), "")
        spots.append(Spot(s["SceneBattleId"], s["Name"], s["BattleId"], s["SceneId"], s["ScenePotId"],
                          chinese_number(found.group(1)), max(0, s["RefreshTime"]), boss, TOGETHER in s["Log"]))
    heroes = {h["Id"]: h for h in read("hero_info.json")["HeroinfoList"]}
    items = {}
    for list_name, records in read("knapsack.json").items():
        for r in records:
            items[r["Id"]] = dict(r, _list=list_name)
    scenes = {}
    for path in (json_dir / "Map").glob("scene_*.json"):
        with open(path, encoding="utf-8") as f:
            m = json.load(f)
        scenes[m["Id"]] = (m["Name"], {p["Id"]: (p["Name"], [l["LinkId"] for l in p["ScenePotLinks"]])
                                       for p in m["ScenePots"]})
    regions = {scene["Id"]: m["Name"] for m in read("main_map.json")["Maps"] for scene in m["Scenes"]}
    return World(spots, heroes, items, scenes, regions)


# --- the commands of one run ---------------------------------------------------------------------------------------

def walk(world, scene, point, here=None):
    """Walks to a point by the shortest way: from a point of the same scene, else through the map (from the main
    screen when here is None, else leaving the scene first) to the scene's point 1 and on."""
    name, points = world.scenes[scene]
    begin = here[1] if here and here[0] == scene else 1
    previous, frontier = {begin: None}, [begin]
    while frontier and point not in previous:
        nxt = []
        for p in frontier:
            for q in points[p][1]:
                if q not in previous:
                    previous[q] = p
                    nxt.append(q)
        frontier = nxt
    if point not in previous:
        raise SystemExit(f"{name}的地点 {point} 从地点 {begin} 走不到")
    path = []
    while point != begin:
        path.append(point)
        point = previous[point]
    if here and here[0] == scene:
        cmds = []
    else:
        cmds = ["tap OtherPanel.SceneBtn"] if here else ["tap MainCtrl.ShowPanel(4)"]
        cmds += [f'tap "{world.regions[scene]}"', f'tap "{name}"', "tap Main_MapEnterPanel.EnterBtn",
                 f'until "{points[1][0]}" 5']
    return cmds + [f'tap "{points[p][0]}"' for p in reversed(path)]


def challenge(world, spot, here=None):
    """Walks to the spot, challenges it and plays the battle."""
    return walk(world, spot.scene, spot.point, here) + [f'tap "{spot.name}"', 'tap "挑战"', "fight"]


def compact(value):
    """A value for set-state: JSON without blanks, since the driver splits a command at them."""
    text = json.dumps(value, ensure_ascii=False, separators=(",", ":"))
    if re.search(r"\s", text):
        raise SystemExit(f"a value for set-state holds a blank: {text[:80]}")
    return text


def bag_copy(world, item_id, index):
    record = {k: v for k, v in world.items[item_id].items() if k != "_list"}
    record.update(Num=1, Index=index, SpecialAttr="")
    return record


def team_setup(world, level, members):
    """set-state commands that make the quick start's team for a level."""
    quality = min(level // 10, 4)
    skill_count = 1 + level // 10
    player = world.heroes[1]
    bag = json.loads(json.dumps(player["ItemArray"]))
    bag["equipments"], bag["weapons"] = [], []
    team = [1] + MEMBERS[:members]
    cmds = []
    index = 1000  # instance indexes of their own, above any the game has handed out
    for slot, hero_id in enumerate(team):
        hero = world.heroes[hero_id]
        worn = []
        for run in RULES["gear"]:
            bag["equipments"].append(bag_copy(world, run[quality], index))
            worn.append({"id": run[quality], "index": index, "num": 1, "special": ""})
            index += 1
        weapon = RULES["weapons"][hero["Fate"]][quality]
        bag["weapons"].append(bag_copy(world, weapon, index))
        wielded = [{"id": weapon, "index": index, "num": 1, "special": ""}]
        index += 1
        skills = [{"Id": s, "Level": 1, "CD": 0} for s in RULES["skills"].get(hero["Fate"], [])[:skill_count]]
        target = f"HeroinfoList[Id={hero_id}]"
        cmds += [f"set-state {target}.Level {level}", f"set-state {target}.InTeam true",
                 f"set-state {target}.Position.BlankIndex {compact(FOOTPRINTS[slot])}",
                 f"set-state {target}.Equipment {compact(worn)}",
                 f"set-state {target}.Weapon {compact(wielded)}",
                 f"set-state {target}.Skills {compact(skills)}"]
    # The bag before the pieces that are worn from it, the team before the members' records are read as a team.
    return ([f"set-state HeroinfoList[Id=1].ItemArray {compact(bag)}",
             f"set-state Data.EqIndex {index}", f"set-state Data.Heros {compact(team)}"] + cmds)


# --- running playtest ----------------------------------------------------------------------------------------------

@dataclass
class Run:
    won: bool = False
    turns: int = 0
    error: str = ""
    answers: list = field(default_factory=list)


def run_playtest(playtest, seed, commands, timeout=600):
    """One playtest process: the commands on its standard input, one JSON answer a line back."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    try:
        proc = subprocess.run([str(playtest), "--seed", str(seed)], input="\n".join(commands) + "\n",
                              capture_output=True, text=True, timeout=timeout, env=env)
    except subprocess.TimeoutExpired:
        return Run(error=f"no answer within {timeout} s")
    answers = []
    for line in proc.stdout.splitlines():
        try:
            answers.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    run = Run(answers=answers)
    for cmd, answer in zip(commands, answers):
        if not answer.get("ok"):
            run.error = f"`{cmd[:60]}`: {answer.get('error', '?')}"
            return run
    if len(answers) < len(commands):
        run.error = f"playtest stopped after {len(answers)} of {len(commands)} commands: {proc.stderr.strip()[-300:]}"
        return run
    last = answers[-1]
    run.won, run.turns = bool(last.get("won")), int(last.get("turns", 0))
    return run


def battle_run(playtest, seed, commands):
    run = run_playtest(playtest, seed, commands)
    if not run.error and "won" not in run.answers[-1]:
        run.error = "the last command did not fight"
    return run


# --- the ages row: levelling up alone by fighting ------------------------------------------------------------------

def ages_run(playtest, world, seed, max_fights, members):
    """Fights the hardest spot at or below the character's level, reads its level books, and goes on until it has
    the last band's level, loses, or the fights run out. One process, command by command."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    proc = subprocess.Popen([str(playtest), "--seed", str(seed)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, env=env, bufsize=1)

    def ask(cmd):
        proc.stdin.write(cmd + "\n")
        proc.stdin.flush()
        line = proc.stdout.readline()
        if not line:
            raise RuntimeError(f"playtest ended at `{cmd}`")
        answer = json.loads(line)
        if os.environ.get("BALANCE_TRACE"):
            print(cmd[:80], "→", line.rstrip() if cmd == "see" or os.environ["BALANCE_TRACE"] == "full" else line[:400].rstrip(), file=sys.stderr)
        if not answer.get("ok"):
            raise RuntimeError(f"`{cmd[:60]}`: {answer.get('error', '?')}")
        return answer

    def state():
        return ask("state")

    def tap_entry(name):
        """Taps the battle spot's entry of the point's list: a point or a story role may have the same name."""
        for k in range(20):
            try:
                text = ask(f"read ObjectsPanel.Box[{k}]").get("text")
            except RuntimeError:
                break  # the end of the list
            if text == name:
                ask(f"tap ObjectsPanel.Box[{k}]")
                try:
                    ask('read "挑战"')
                    return
                except RuntimeError:
                    pass
        raise RuntimeError(f"no battle spot {name} in the list")

    def settle():
        """Hears out what the month brought (visitors, stories, a spar) until the scene can be left or the map is
        up: offers are turned down, a spar that comes anyway is fought, and of other choices the last is taken.
        Tells whether the player stands in a scene."""
        for _ in range(40):
            seen = ask("see")
            controls = seen.get("controls", [])
            if "OtherPanel.SceneBtn" in controls:
                return True
            if "MainCtrl.ShowPanel(4)" in controls and seen.get("screens", [])[-1:] == ["Main"]:
                return False
            if "Fight" in seen.get("screens", []):
                ask("fight")
                ask("until FightManager.OnClick_overPanel 5")
                ask("tap FightManager.OnClick_overPanel")
            elif '"拒绝"' in controls:
                ask('tap "拒绝"')
            elif "NpcInteractionPanel.btn" in controls or "StoryPanel.btn" in controls:
                ask("read-story any")
            elif "BattleObjectsPanel.CloseWin" in controls:
                ask("tap BattleObjectsPanel.CloseWin")
            elif controls:
                ask(f"tap {controls[-1]}")
            else:
                ask("wait 1")
        raise RuntimeError("the scene could not be left after a month: " + ", ".join(controls)[:200])

    def me(s):
        hero = next(h for h in s["HeroinfoList"] if h["Id"] == 1)
        person = next(p for p in s["NpcInfos"] if p["Id"] == 1)
        return hero, person

    def months_of(date):
        year, month = (int(x) for x in str(date).split(":"))
        return (year - 1) * 12 + month - 1

    bands = sorted({s.level for s in world.spots})
    ordinary = [s for s in world.spots if not s.boss]
    reached = {"life": 0}
    try:
        for cmd in QUICK_START + team_setup(world, 1, members):
            ask(cmd)
        s = state()
        start = months_of(s["Data"]["DataTime"])
        reached["life"] = me(s)[1]["MaxAge"]
        here = None  # on the main screen
        fought = {}  # spot id → the month it was last fought
        for _ in range(max_fights):
            hero, person = me(s)
            level, now = hero["Level"], months_of(s["Data"]["DataTime"])
            for band in bands:
                if band <= level and band not in reached:
                    reached[band] = (person["Age"], now - start)
            if level >= bands[-1]:
                break
            ready = [x for x in ordinary if x.level <= level and now - fought.get(x.id, -99) >= x.refresh]
            if not ready:
                # Nothing to fight this month: the rest of it is waited out, as the 下个月 button does.
                ask("tap OtherPanel.NextMouth")
                if not settle():
                    here = None
                s = state()
                continue
            spot = max(ready, key=lambda x: (x.level, x.id))
            # Walking spends action points, and a month may turn on the way and bring its visitors: then the way
            # is taken again from where the player stands.
            for attempt in range(3):
                cmds = challenge(world, spot, here)
                try:
                    # The last three: the spot's entry, the challenge, the battle.
                    for cmd in cmds[:-3]:
                        ask(cmd)
                    tap_entry(spot.name)
                    ask(cmds[-2])
                    break
                except RuntimeError:
                    if attempt == 2:
                        raise
                    in_scene = settle()
                    where = state()["Data"]
                    here = (where["sceneId"], where["scenePotId"]) if in_scene else None
            answer = ask("fight")
            here = (spot.scene, spot.point)
            fought[spot.id] = months_of(state()["Data"]["DataTime"])
            if not answer.get("won"):
                return reached, f"lost at {spot.name} at level {level}"
            ask("until FightManager.OnClick_overPanel 5")
            ask("tap FightManager.OnClick_overPanel")
            ask("until BattleObjectsPanel.CloseWin 5")
            ask("tap BattleObjectsPanel.CloseWin")
            s = state()
            hero, _ = me(s)
            books = next((c["Num"] for c in hero["ItemArray"]["consumables"] if c["Id"] == LEVEL_BOOK), 0)
            # Reading the books: each level costs as many as it is high.
            new_level, used = hero["Level"], 0
            while new_level < MAX_LEVEL and used + new_level <= books:
                used += new_level
                new_level += 1
            # The team is made anew for the level, with its food restocked and the books left over.
            for cmd in team_setup(world, new_level, members):
                ask(cmd)
            food = [c for c in world.heroes[1]["ItemArray"]["consumables"] if c["Id"] != LEVEL_BOOK]
            left = [dict(world.items[LEVEL_BOOK], Num=books - used)] if books > used else []
            for c in left:
                c.pop("_list", None)
            ask(f"set-state HeroinfoList[Id=1].ItemArray.consumables {compact(food + left)}")
            if not settle():
                here = None
            s = state()
        else:
            return reached, f"still at level {me(s)[0]['Level']} after {max_fights} rounds"
    except (RuntimeError, StopIteration, ValueError) as e:
        try:
            ask("see")
        except RuntimeError:
            pass
        return reached, str(e)
    finally:
        proc.stdin.close()
        proc.kill()
        proc.wait()
    return reached, ""


# --- the table -----------------------------------------------------------------------------------------------------

def fraction(runs):
    return f"{sum(r.won for r in runs)}/{len(runs)}"


BROKEN = []  # the errors of every run that could not be measured


def failures(runs):
    BROKEN.extend(r.error for r in runs if r.error)
    errors = sorted({r.error for r in runs if r.error})
    return f" ({len([r for r in runs if r.error])} failed: {'; '.join(errors)[:300]})" if errors else ""


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--seeds", type=int, default=10, help="seeds per measurement (1 to N)")
    parser.add_argument("--only", action="append", default=[],
                        help="rows whose key contains this (first, first-quick, boss, boss-猴王, alone, turns, ages); "
                             "may be given more than once")
    parser.add_argument("--jobs", type=int, default=8, help="playtest processes at once")
    parser.add_argument("--members", type=int, default=3,
                        help="people beside the player character in a team of the turns and ages rows (each boss "
                             "row takes its own party: " + ", ".join(f"{k} {v}" for k, v in BOSS_PARTY.items()) + ")")
    parser.add_argument("--playtest", type=Path, default=ROOT / "build" / "playtest")
    parser.add_argument("--content", type=Path, default=ROOT / "content" / "data" / "Json")
    parser.add_argument("--max-fights", type=int, default=400, help="fights of the ages row before it gives up")
    args = parser.parse_args()
    if not args.playtest.exists():
        raise SystemExit(f"{args.playtest} does not exist: build the project first")
    if not 0 <= args.members <= len(MEMBERS):
        raise SystemExit(f"--members takes 0 to {len(MEMBERS)}")

    world = load_world(args.content)
    seeds = range(1, args.seeds + 1)
    wanted = lambda key: not args.only or any(o in key for o in args.only)
    first = next(s for s in world.spots if s.id == min(x.id for x in world.spots))
    pool = concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs))
    rows = []  # (key, futures, how the row is written)

    def submit(commands_of):
        return [pool.submit(battle_run, args.playtest, seed, commands_of(seed)) for seed in seeds]

    if wanted("first-quick"):
        rows.append(("first-quick", submit(lambda seed: QUICK_START + challenge(world, first))))
    if wanted("first-created"):
        rows.append(("first-created", submit(lambda seed: created_start(seed) + challenge(world, first, (1, 1)))))
    bosses = [s for s in world.spots if s.boss]
    bosses.sort(key=lambda s: BOSS_KINDS.index(s.boss))
    boss_rows = []
    for spot in bosses:
        if not wanted(f"boss-{spot.boss}"):
            continue
        lower = max(1, spot.level - 10)
        party = BOSS_PARTY[spot.boss]
        at = submit(lambda seed, s=spot, p=party: QUICK_START + team_setup(world, s.level, p) +
                    [f"battle {s.battle}", "fight"])
        below = submit(lambda seed, s=spot, l=lower, p=party: QUICK_START + team_setup(world, l, p) +
                       [f"battle {s.battle}", "fight"])
        boss_rows.append((spot, lower, party, at, below))
    alone_rows = []
    if wanted("alone"):
        for spot in world.spots:
            if spot.scene in ALONE_SCENES and not spot.boss:
                alone_rows.append((spot, submit(lambda seed, s=spot: QUICK_START + team_setup(world, s.level, 0) +
                                                [f"battle {s.battle}", "fight"])))
    turn_jobs = []
    if wanted("turns"):
        for spot in world.spots:
            if not spot.boss:
                turn_jobs.append((spot, submit(lambda seed, s=spot: QUICK_START + team_setup(world, s.level, args.members)
                                               + [f"battle {s.battle}", "fight"])))
    ages = [pool.submit(ages_run, args.playtest, world, seed, args.max_fights,
                        args.members) for seed in seeds] if wanted("ages") \
        else []

    team = f"the player character and {args.members} members" if args.members else "the player character alone"
    print(f"Balance over seeds 1 to {args.seeds}; a team of the turns and ages rows is {team}, a boss's is the "
          "party it is meant for; all at the level named, with gear and skills that fit it.\n")
    print("| figure | set-up | measured | wanted | holds |")
    print("|---|---|---|---|---|")

    def line(figure, setup, measured, wanted_text, holds, runs=()):
        verdict = "not measured" if any(r.error for r in runs) else "yes" if holds else "**no**"
        print(f"| {figure} | {setup} | {measured} | {wanted_text} | {verdict} |")
        sys.stdout.flush()

    for key, futures in rows:
        runs = [f.result() for f in futures]
        who = "quick start" if key == "first-quick" else "created character (race by seed)"
        line(f"first spot {first.name}", f"{who}, as it starts, walks there by taps",
             f"won {fraction(runs)}{failures(runs)}", "≥ 9 in 10", sum(r.won for r in runs) * 10 >= 9 * len(runs), runs)
    def party_text(party):
        return "the player character alone" if party == 0 else f"the player character and {party} " + \
            ("member" if party == 1 else "members")

    for spot, lower, party, at, below in boss_rows:
        runs_at, runs_below = [f.result() for f in at], [f.result() for f in below]
        line(f"boss {spot.name}", f"{party_text(party)} at level {spot.level}",
             f"won {fraction(runs_at)}{failures(runs_at)}",
             "≥ 7 in 10", sum(r.won for r in runs_at) * 10 >= 7 * len(runs_at), runs_at)
        note = "" if lower == spot.level - 10 else f" ({spot.level - lower} lower: level 1 is the lowest)"
        line(f"boss {spot.name}", f"{party_text(party)} at level {lower}{note}",
             f"won {fraction(runs_below)}{failures(runs_below)}", "≤ 3 in 10",
             sum(r.won for r in runs_below) * 10 <= 3 * len(runs_below), runs_below)
    for spot, futures in alone_rows:
        runs = [f.result() for f in futures]
        won = sum(r.won for r in runs)
        scene, may_warn = ALONE_SCENES[spot.scene]
        if spot.together and may_warn:
            wanted_text, holds = f"says {TOGETHER}", True
        else:
            wanted_text, holds = "≥ 7 in 10", won * 10 >= 7 * len(runs)
        line(f"{scene} {spot.name}", f"the player character alone at level {spot.level}",
             f"won {fraction(runs)}{failures(runs)}", wanted_text, holds, runs)
    if turn_jobs:
        turns, outside, losses, broken = [], [], [], []
        for spot, futures in turn_jobs:
            runs = [f.result() for f in futures]
            good = [r for r in runs if not r.error]
            broken += [f"{spot.name}: {r.error}" for r in runs if r.error]
            turns += [r.turns for r in good]
            losses += [spot.name] * sum(not r.won for r in good)
            spread = [r.turns for r in good]
            if spread and not 3 <= min(spread) <= max(spread) <= 12:
                outside.append(f"{spot.name} (level {spot.level}) {min(spread)}–{max(spread)}")
        measured = (f"median {statistics.median(turns):g}, range {min(turns)} to {max(turns)} over {len(turns)} "
                    f"battles of {len(turn_jobs)} spots" if turns else "none")
        if outside:
            measured += "; spots with battles outside: " + ", ".join(outside)
        if losses:
            measured += f"; lost {len(losses)}: " + ", ".join(sorted(set(losses)))
        BROKEN.extend(broken)
        if broken:
            measured += f"; {len(broken)} failed: " + "; ".join(sorted(set(broken)))[:300]
        line("player turns per ordinary battle", "team at each spot's level", measured, "3 to 12",
             bool(turns) and not outside)
    if ages:
        results = [f.result() for f in ages]
        bands = sorted({s.level for s in world.spots})
        parts = []
        for band in bands:
            got = [r[band] for r, _ in results if band in r]
            if got:
                parts.append(f"{band}: age {statistics.median(a for a, _ in got):g}, "
                             f"{statistics.median(m for _, m in got):g} months ({len(got)}/{len(results)})")
        stops = sorted({e for _, e in results if e})
        BROKEN.extend(e for e in stops if not e.startswith("lost at"))
        measured = "; ".join(parts) + (f" — stopped: {'; '.join(stops)[:300]}" if stops else "")
        top = [r[bands[-1]][0] for r, _ in results if bands[-1] in r]
        life = max(r["life"] for r, _ in results)
        line("levels reached in one life", "team from level 1, fighting the hardest ordinary spot at its level that is "
             "ready, levelled by the books it wins", measured, f"level {bands[-1]} before age {life}",
             len(top) == len(results) and max(top) < life)
    pool.shutdown()
    # A row that does not hold is a finding; a run that could not be measured is a fault of the tool or the game.
    return 1 if BROKEN else 0


if __name__ == "__main__":
    sys.exit(main())
