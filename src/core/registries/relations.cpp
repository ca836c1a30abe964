// The relation network. A world of a hundred years holds some forty thousand relations, most of them between
// people long dead, and the simulation asks for pairs every month, so the list that is saved is read through two
// indexes kept beside it: the first record of each unordered pair, and each person's places in the list, in list
// order. Records are only ever appended, which keeps both indexes in list order without sorting. Whatever the
// monthly tick asks starts from the living and their own records, so its cost follows the living, not the
// history.
#include <algorithm>
#include <cstdint>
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
  std::unordered_map<int, std::vector<size_t>> placesOf;  // each person's records as places in the list

  /// Indexes the record at `place`, the list's last so far.
  void Index(size_t place) {
    const auto& r = list->NpcRelatives[place];
    firstOfPair.emplace(PairKey(r->npcAId, r->npcBId), r);  // a later duplicate of a pair stays unindexed
    placesOf[r->npcAId].push_back(place);
    if (r->npcBId != r->npcAId) placesOf[r->npcBId].push_back(place);
  }

  const std::vector<size_t>& PlacesOf(int npcid) const {
    static const std::vector<size_t> none;
    auto it = placesOf.find(npcid);
    return it == placesOf.end() ? none : it->second;
  }

  const NpcRelative& At(size_t place) const { return *list->NpcRelatives[place]; }
};

Network& Net() {
  static Network net;
  return net;
}

bool BothLiving(const NpcRelative& r) {
  const auto& living = NpcInfoListMg::GetAllNpcsDic();
  return living.Contains(r.npcAId) && living.Contains(r.npcBId);
}

template <class Keep>
NpcRelativeNet::Relations RelationsOf(int npcid, Keep keep) {
  const Network& net = Net();
  NpcRelativeNet::Relations out;
  for (size_t place : net.PlacesOf(npcid))
    if (keep(net.At(place))) out.push_back(net.list->NpcRelatives[place]);
  return out;
}

NpcRelativeNet::Relations OfKind(int npcid, RelationKind kind) {
  return RelationsOf(npcid, [&](const NpcRelative& r) { return r.relation == kind; });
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
  for (size_t place : net.PlacesOf(npcid))
    if (net.At(place).relation == RelationKind::couple) return net.list->NpcRelatives[place];
  return nullptr;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives() {
  // Each living pair's record is found once, from its first person, and the places put back in list order,
  // the order the monthly tick walks and draws in.
  const Network& net = Net();
  const auto& living = NpcInfoListMg::GetAllNpcsDic();
  std::vector<size_t> places;
  living.ForEach([&](int id, const std::shared_ptr<NpcInfo>&) {
    for (size_t place : net.PlacesOf(id)) {
      const NpcRelative& r = net.At(place);
      if (r.npcAId == id && living.Contains(r.npcBId)) places.push_back(place);
    }
  });
  std::sort(places.begin(), places.end());
  Relations out;
  out.reserve(places.size());
  for (size_t place : places) out.push_back(net.list->NpcRelatives[place]);
  return out;
}

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives(int npcid) { return RelationsOf(npcid, BothLiving); }

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelativesIncludeDie(int npcid) {
  return RelationsOf(npcid, [](const NpcRelative&) { return true; });
}

NpcRelativeNet::Relations NpcRelativeNet::GetFriends(int npcid) { return OfKind(npcid, RelationKind::friend_); }

NpcRelativeNet::Relations NpcRelativeNet::GetEnemys(int npcid) { return OfKind(npcid, RelationKind::enemy); }

NpcRelativeNet::Relations NpcRelativeNet::GetNpcRelatives_baseRelativeKind(int npcid, RelationKind relationKind) {
  return OfKind(npcid, relationKind);
}

}  // namespace xh
