// The relation network. A world of a hundred years holds some forty thousand relations, most of them between
// people long dead, and the simulation asks for pairs every month, so the list that is saved is read through two
// indexes kept beside it: the first record of each unordered pair, and each person's places in the list, in list
// order. Records are only ever appended, which keeps both indexes in list order without sorting. Whatever the
// monthly tick asks starts from the living and their own records, so its cost follows the living, not the
// history.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "core/registries/people.h"
#include "core/registries/registry_rows.h"
#include "core/rules/balance.h"

namespace xh {
namespace {

uint64_t PairKey(int a, int b) {
  const auto lo = static_cast<uint32_t>(std::min(a, b));
  const auto hi = static_cast<uint32_t>(std::max(a, b));
  return uint64_t(lo) << 32 | hi;
}

struct Network {
  std::shared_ptr<NpcRelativeList> list = std::make_shared<NpcRelativeList>();
  std::unordered_map<uint64_t, std::shared_ptr<NpcRelative>> firstOfPair;
  /// One of a person's records: its place in the list and the other person, so that asking who of them lives
  /// needs no visit to the record itself.
  struct Place {
    size_t at;
    int other;
    bool first;  // the person is the record's `npcAId`
  };
  std::unordered_map<int, std::vector<Place>> placesOf;

  /// Indexes the record at `place`, the list's last so far.
  void Index(size_t place) {
    const auto& r = list->NpcRelatives[place];
    firstOfPair.emplace(PairKey(r->npcAId, r->npcBId), r);  // a later duplicate of a pair stays unindexed
    placesOf[r->npcAId].push_back({place, r->npcBId, true});
    if (r->npcBId != r->npcAId) placesOf[r->npcBId].push_back({place, r->npcAId, false});
  }

  const std::vector<Place>& PlacesOf(int npcid) const {
    static const std::vector<Place> none;
    auto it = placesOf.find(npcid);
    return it == placesOf.end() ? none : it->second;
  }

  const NpcRelative& At(size_t place) const { return *list->NpcRelatives[place]; }
};

Network& Net() {
  static Network net;
  return net;
}

template <class Keep>
NpcRelativeNet::Relations RelationsOf(int npcid, Keep keep) {
  const Network& net = Net();
  NpcRelativeNet::Relations out;
  for (const auto& place : net.PlacesOf(npcid))
    if (keep(place)) out.push_back(net.list->NpcRelatives[place.at]);
  return out;
}

NpcRelativeNet::Relations OfKind(int npcid, RelationKind kind) {
  return RelationsOf(npcid, [&](const Network::Place& p) { return Net().At(p.at).relation == kind; });
}

}  // namespace

void NpcRelativeNet::Init(std::shared_ptr<NpcRelativeList> npcRelativeList) {
  Network& net = Net();
  net = Network{};
  if (!npcRelativeList) return;
  const auto& rows = npcRelativeList->NpcRelatives;
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i]) throw RegistryError(RowName("NpcRelatives", i) + ": empty row");
  net.list = std::move(npcRelativeList);
  for (size_t place = 0; place < net.list->NpcRelatives.size(); ++place) net.Index(place);
}

std::shared_ptr<NpcRelativeList> NpcRelativeNet::GetSaveData() { return Net().list; }

std::shared_ptr<NpcRelative> NpcRelativeNet::GetNpcRelative(int npcAid, int npcBid) {
  Network& net = Net();
  auto it = net.firstOfPair.find(PairKey(npcAid, npcBid));
  if (it != net.firstOfPair.end()) return it->second;
  auto r = std::make_shared<NpcRelative>();
  r->npcAId = npcAid;
  r->npcBId = npcBid;
  net.list->NpcRelatives.push_back(r);
  net.Index(net.list->NpcRelatives.size() - 1);
  return r;
}

void NpcRelativeNet::SetRelatValue(int npcAid, int npcBid, int value) {
  auto r = GetNpcRelative(npcAid, npcBid);
  const int64_t sum = int64_t(r->relatValue) + value;
  r->relatValue = static_cast<int>(
      std::max<int64_t>(std::min<int64_t>(sum, EnvironmentSetting::MaxLikeValue), EnvironmentSetting::MinLikeValue));
}

void NpcRelativeNet::SetRelation(int npcAid, int npcBid, RelationKind relationKind) {
  GetNpcRelative(npcAid, npcBid)->relation = relationKind;
}

std::shared_ptr<NpcRelative> NpcRelativeNet::GetCouple(int npcid) {
  const Network& net = Net();
  for (const auto& place : net.PlacesOf(npcid))
    if (net.At(place.at).relation == RelationKind::couple) return net.list->NpcRelatives[place.at];
  return nullptr;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives() {
  // Each living pair's record is found once, from its first person, and comes back in list order, the order
  // the monthly tick walks and draws in.
  const Network& net = Net();
  const auto& living = NpcInfoListMg::GetAllNpcsDic();
  // The living ids span about one lifetime of births, so a flag for each id of the span is cheaper than
  // hashing; ids loaded from elsewhere that lie too far apart are hashed.
  int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
  living.ForEach([&](int id, const std::shared_ptr<NpcInfo>&) {
    low = std::min(low, id);
    high = std::max(high, id);
  });
  if (low > high) return {};
  const int64_t span = int64_t(high) - low + 1;
  const bool flagged = span <= (int64_t(1) << 20);
  std::vector<char> lives(flagged ? size_t(span) : 0);
  if (flagged) living.ForEach([&](int id, const std::shared_ptr<NpcInfo>&) { lives[size_t(int64_t(id) - low)] = 1; });
  auto isLiving = [&](int id) {
    if (!flagged) return living.Contains(id);
    return id >= low && id <= high && lives[size_t(int64_t(id) - low)];
  };
  // The places are marked in a bit set from the first one found, which spans the relations made since the
  // oldest living person's first: reading it back gives list order without sorting.
  const size_t end = net.list->NpcRelatives.size();
  size_t first = end;
  living.ForEach([&](int id, const std::shared_ptr<NpcInfo>&) {
    const auto& places = net.PlacesOf(id);
    if (!places.empty()) first = std::min(first, places.front().at);
  });
  if (first == end) return {};
  std::vector<uint64_t> marks((end - first + 63) / 64);
  size_t count = 0;
  living.ForEach([&](int id, const std::shared_ptr<NpcInfo>&) {
    for (const auto& place : net.PlacesOf(id)) {
      if (place.first && isLiving(place.other)) {
        marks[(place.at - first) / 64] |= uint64_t(1) << ((place.at - first) % 64);
        ++count;
      }
    }
  });
  Relations out;
  out.reserve(count);
  for (size_t w = 0; w < marks.size(); ++w)
    for (uint64_t bits = marks[w]; bits; bits &= bits - 1)
      out.push_back(net.list->NpcRelatives[first + w * 64 + size_t(std::countr_zero(bits))]);
  return out;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives(int npcid) {
  // Every record of the list names the person, so only the other one's life is in question.
  const auto& living = NpcInfoListMg::GetAllNpcsDic();
  if (!living.Contains(npcid)) return {};
  return RelationsOf(npcid, [&](const Network::Place& p) { return living.Contains(p.other); });
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelativesIncludeDie(int npcid) {
  return RelationsOf(npcid, [](const Network::Place&) { return true; });
}

NpcRelativeNet::Relations NpcRelativeNet::GetFriends(int npcid) { return OfKind(npcid, RelationKind::friend_); }

NpcRelativeNet::Relations NpcRelativeNet::GetEnemys(int npcid) { return OfKind(npcid, RelationKind::enemy); }

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives_baseRelativeKind(int npcid, RelationKind relationKind) {
  return OfKind(npcid, relationKind);
}

}  // namespace xh
