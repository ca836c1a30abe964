/*
 * Writes life-record entries as text and turns that text back into coloured lines.
 * `LifeEntry::ToString` and `LifeEntry::Parse` are the two ends of the format and must agree on
 * its separators: '#' closes an entry, ',' parts the fields and ':' parts the values inside a
 * field. Showing a record goes from `ExperienceToString` through `Parse` to `RenderEntry`, which
 * picks the sentence from `kKinds`. People, scenes and skills are stored as ids, so their names
 * are looked up only at that last step.
 */
#include "world/life/life_record.h"

#include <fmt/format.h>

#include <charconv>
#include <vector>

#include "core/global_data.h"
#include "platform/io/log.h"
#include "platform/widgets/text.h"

namespace xh {

namespace {

/// What a kind does with its extra field: the argument it fills and how.
enum class ExtraUse { None, SkillAt3, ItemAt3, TextAt3, ItemAt4, ChildAt4, Kept };

// `word` is what records store, so changing one makes entries already written with it unknown to
// `KindOfWord`, and they vanish from the display.
struct KindRule {
  std::string_view word;
  std::string_view body;  // {2} first person, {3} second person unless the extra takes it, {4} the extra
  ExtraUse extra = ExtraUse::None;
};

// In the order of LifeKind.
constexpr KindRule kKinds[kLifeKindCount] = {
    {"寒暄", "{2}和{3}相谈甚欢，喜不自胜"},
    {"羞辱", "{2}和{3}话不投机，不欢而散"},
    {"寻亲", "{2}思念起{3}，彻夜难眠，决定拜访"},
    {"寻仇", "{2}想起了和{3}之间的仇恨，彻夜难眠，决定寻仇"},
    {"切磋", "{2}和{3}比试切磋，双方各有所得"},
    {"无事", "{2}摸了个鱼"},
    {"意外", "{2}走路不小心摔了一跤，受了点轻伤"},
    {"学习", "{2}努力学习了{3}，提升了自己的实力", ExtraUse::SkillAt3},
    {"工作", "{2}努力工作，提升了声望"},
    {"打野", "{2}外出历练，赚取了金币"},
    {"购买", "{2}花费了大量的金钱与精力，获得了{3}", ExtraUse::ItemAt3},
    {"袭击", "{2}袭击了{3}"},
    {"结婚", "{2}和{3}结为伴侣"},
    {"结交", "{2}和{3}成为好友"},
    {"断交", "因为种种原因，{2}和{3}割袍断义，恩断义绝"},
    {"结仇", "{2}和{3}结下了仇怨"},
    {"断仇", "在时间的洗刷下，{2}和{3}之间的仇恨烟消云散"},
    {"赠送", "{2}给{3}赠送了{4}", ExtraUse::ItemAt4},
    {"抢夺", "{2}抢走了{3}的{4}", ExtraUse::ItemAt4},
    {"帮助", "{2}帮助{3}治疗，减轻身上的伤势"},
    {"奇遇", "{2}受到上天眷顾，意外捡到{3}", ExtraUse::TextAt3},
    {"遗失", "{2}意外遗失了{3}", ExtraUse::TextAt3},
    {"偷窃", "{2}偷取了{3}的{4}", ExtraUse::ItemAt4},
    {"偷窃被发现", "{2}尝试偷窃{3}，但是被发现了~", ExtraUse::Kept},
    {"繁衍", "{2}和{3}商量着要个孩子"},
    {"死亡", "{2}死了"},
    {"被雷劈了", "{2}不小心被雷劈了"},
    {"主角治疗", "在{2}的帮助下，治疗了身上的伤势"},
    {"出生", "{2}出生了"},
    {"孩子出生", "{2}和{3}的孩子出生了，取名为{4}", ExtraUse::ChildAt4},
    {"年幼", "接受八年义务教育中..."},
    {"怀孕", "{2}有喜了！"},
    {"欺辱", "{2}当众羞辱了{3}一番"},
};

// {0} is the date and {1} the scene. The bodies count on from {2} because prefix and body are
// joined into one format string.
constexpr std::string_view kLinePrefix = "<color=yellow>{0}</color>-<color=red>{1}</color>： ";

/// Pieces of a text split at every `sep`, empty ones kept: "a#b#" gives "a", "b" and "".
std::vector<std::string_view> Pieces(std::string_view text, char sep) {
  // There is at least one piece, even for an empty text, so callers may read element 0 unchecked.
  // The pieces are views and must not outlive `text`.
  std::vector<std::string_view> out;
  size_t from = 0;
  for (;;) {
    const size_t at = text.find(sep, from);
    out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

std::optional<int> Integer(std::string_view text) {
  int v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be one number: "12" and "-3" pass, while "12a", " 12", "+12" and a value
  // too large for int give none.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

/// A text field as it may stand inside a record.
std::string Sealed(std::string_view text) {
  // ':' passes through, because the date "3:5" and an extra such as "name:3" are written with it.
  // Going byte by byte suits UTF-8, whose multi-byte characters contain no ASCII bytes.
  std::string out;
  for (char c : text) {
    if (c == ',') {
      out += "，";
    } else if (c == '#') {
      out += "＃";
    } else {
      out += c;
    }
  }
  return out;
}

/// "name:count" as shown: "name*count".
std::string ItemText(std::string_view extra) {
  std::string out(extra);
  // The last colon is the one before the count, as the name may hold others: "a:b:3" becomes
  // "a:b*3".
  if (const size_t colon = out.rfind(':'); colon != std::string::npos) out[colon] = '*';
  return out;
}

std::string PersonName(const LifeRecordNames& names, std::optional<int> id) {
  // An absent id, an unset lookup and an unknown person all give an empty name; only the unknown
  // person is logged.
  if (!id || !names.person) return {};
  if (auto p = names.person(*id)) return EscapeColorTags(p->FullName());
  log::Debugf("生平记录里的人物{}不存在", *id);
  return {};
}

}  // namespace

std::string_view KindWord(LifeKind kind) { return kKinds[static_cast<int>(kind)].word; }

std::optional<LifeKind> KindOfWord(std::string_view word) {
  for (int i = 0; i < kLifeKindCount; ++i)
    if (kKinds[i].word == word) return static_cast<LifeKind>(i);
  return std::nullopt;
}

LifeEntry LifeEntry::Now(LifeKind kind, int sceneId, int scenePotId, int idA, std::optional<int> idB,
                         std::optional<std::string> extra) {
  return {std::string(KindWord(kind)), GlobalData::Data.DataTime, sceneId, scenePotId, idA, idB, std::move(extra)};
}

std::string LifeEntry::ItemExtra(std::string_view itemName, int count) {
  return Sealed(itemName) + ":" + std::to_string(count);
}

std::optional<LifeEntry> LifeEntry::Parse(std::string_view piece) {
  // "学习,3:6,2:4,7:,12" gives date "3:6", scene 2, point 4, first id 7, no second id and extra
  // "12".
  const auto fields = Pieces(piece, ',');
  if (fields.size() < 4 || fields[0].empty()) return std::nullopt;
  LifeEntry e;
  e.kind = fields[0];
  e.date = fields[1];
  const auto place = Pieces(fields[2], ':');
  const auto scene = Integer(place[0]);
  if (!scene) return std::nullopt;
  e.sceneId = *scene;
  // The point is treated more leniently than the scene: missing or unreadable, it becomes 0 and
  // the entry survives.
  if (place.size() > 1) e.scenePotId = Integer(place[1]).value_or(0);
  const auto ids = Pieces(fields[3], ':');
  const auto first = Integer(ids[0]);
  if (!first) return std::nullopt;
  e.idA = *first;
  // Nothing after the colon means one person, but text there that is no number rejects the whole
  // piece.
  if (ids.size() > 1 && !ids[1].empty()) {
    e.idB = Integer(ids[1]);
    if (!e.idB) return std::nullopt;
  }
  if (fields.size() > 4) {
    // An extra text may once have held a ',' of its own; it belongs to the extra field.
    std::string extra(fields[4]);
    for (size_t i = 5; i < fields.size(); ++i) extra += "," + std::string(fields[i]);
    e.extra = std::move(extra);
  }
  return e;
}

std::string LifeEntry::ToString() const {
  // The colon after the first id is written even without a second one; `Parse` reads "7:" back as
  // a single person.
  std::string out = Sealed(kind) + "," + Sealed(date) + "," + std::to_string(sceneId) + ":" +
                    std::to_string(scenePotId) + "," + std::to_string(idA) + ":" +
                    (idB ? std::to_string(*idB) : std::string());
  if (extra) out += "," + Sealed(*extra);
  return out + "#";
}

void AppendExperience(NpcInfo& npc, const LifeEntry& entry) { npc.Experience += entry.ToString(); }

void AppendExperience(NpcInfo& first, NpcInfo& second, const LifeEntry& entry) {
  // Both records get identical text, so the second person's record also names the first person
  // first. Passing one person twice would add the entry twice.
  const std::string text = entry.ToString();
  first.Experience += text;
  second.Experience += text;
}

std::optional<std::string> RenderEntry(const LifeEntry& entry, const LifeRecordNames& names) {
  const auto kind = KindOfWord(entry.kind);
  if (!kind) return std::nullopt;
  const KindRule& rule = kKinds[static_cast<int>(*kind)];

  const auto date = Pieces(entry.date, ':');
  // "3:5" becomes "3年5月"; a date without a colon leaves the month blank.
  const std::string when = std::string(date[0]) + "年" + std::string(date.size() > 1 ? date[1] : "") + "月";
  std::string where;
  if (names.scene) {
    if (auto s = names.scene(entry.sceneId)) {
      where = *s;
    } else {
      log::Debugf("生平记录里的场景{}不存在", entry.sceneId);
    }
  }
  const std::string extra = entry.extra.value_or("");
  std::string third, fourth;
  // Chooses what fills {3}. The default also covers kinds whose extra goes to {4} or is not shown,
  // since their {3} is still the second person.
  switch (rule.extra) {
    case ExtraUse::SkillAt3:
      if (auto id = Integer(extra); id && names.skill) third = names.skill(*id).value_or("");
      break;
    case ExtraUse::ItemAt3:
      third = EscapeColorTags(ItemText(extra));
      break;
    case ExtraUse::TextAt3:
      third = EscapeColorTags(extra);
      break;
    default:
      third = PersonName(names, entry.idB);
  }
  // These two uses fill {4} in addition to the person in {3}. A child id that is no number gives
  // an empty name.
  if (rule.extra == ExtraUse::ItemAt4) fourth = EscapeColorTags(ItemText(extra));
  if (rule.extra == ExtraUse::ChildAt4) fourth = PersonName(names, Integer(extra));

  // The format is assembled at run time, hence `fmt::runtime`. Names go in as arguments, so braces
  // in them are not read as placeholders, and arguments that a body does not mention are ignored.
  return fmt::format(fmt::runtime(std::string(kLinePrefix) + std::string(rule.body) + "\n"), when, where,
                     PersonName(names, entry.idA), third, fourth);
}

std::string ExperienceCoverTool::ExperienceToString(std::string_view experience, const LifeRecordNames& names) {
  std::string text;
  for (std::string_view piece : Pieces(experience, '#')) {
    // The piece after the final '#' is empty and would otherwise be logged as unreadable.
    if (piece.empty()) continue;
    const auto entry = LifeEntry::Parse(piece);
    if (!entry) {
      log::Debugf("生平记录有一条无法解读：{}", piece);
      continue;
    }
    // Entries are stored oldest first, so putting each line at the front leaves the newest on top.
    if (auto line = RenderEntry(*entry, names)) text.insert(0, *line);
  }
  return text;
}

std::string ExperienceCoverTool::Split(std::string_view experience, int num) {
  const auto pieces = Pieces(experience, '#');
  if (num < 0 || pieces.size() <= static_cast<size_t>(num)) return std::string(experience);
  std::string out;
  // "a#b#c#" has four pieces, the last one empty. With `num` = 2 the loop starts at index 2, keeps
  // "c" and skips the empty piece, giving "c#". Each kept piece gets its '#' back, so new entries
  // can be appended.
  for (size_t i = pieces.size() - num; i < pieces.size(); ++i)
    if (!pieces[i].empty()) out += std::string(pieces[i]) + "#";
  return out;
}

std::optional<std::array<std::string, 2>> ExperienceCoverTool::GetLatestExperience(std::string_view experience) {
  // Asked of everyone every month, so it reads back from the end only: the piece before the last '#'.
  const size_t last = experience.rfind('#');
  if (last == std::string_view::npos) return std::nullopt;
  // With the only '#' at position 0, `last - 1` would wrap round to the largest size, so that case
  // is handled apart.
  const size_t before = last == 0 ? std::string_view::npos : experience.rfind('#', last - 1);
  // For "a#b#", `last` is 3 and `before` is 1, so the piece starts at 2 and is "b". Anything after
  // the last '#' is ignored.
  const size_t begin = before == std::string_view::npos ? 0 : before + 1;
  const auto fields = Pieces(experience.substr(begin, last - begin), ',');
  if (fields.size() < 4) return std::nullopt;
  if (fields[0] != KindWord(LifeKind::RevengeVisit) && fields[0] != KindWord(LifeKind::FriendlyVisit))
    return std::nullopt;
  return std::array<std::string, 2>{std::string(fields[0]), std::string(fields[3])};
}

}  // namespace xh
