// Editing and reading the tree of an air inventory year by the numbers on a node's
// path, and taking the year's totals into a period's stationary section.

#include <algorithm>

#include "model/air_inventory.h"
#include "model/orderings.h"
#include "model/period_data.h"

namespace {

// The first node of the list with that number.
template <typename Node>
Node* FindNumber(std::vector<Node>& list, int32_t number) {
  // The result points into the vector: adding, erasing or sorting nodes of that list can leave it
  // dangling or pointing at another node.
  for (Node& node : list)
    if (node.I == number) return &node;
  return nullptr;
}

// The highest number of the list and the one given; the first free number is one more.
template <typename Node>
int32_t Highest(const std::vector<Node>& list, int32_t highest) {
  // The starting value lets a caller carry the maximum across several lists, and an empty list
  // returns it unchanged. Gaps are not reused: numbers 1, 2 and 5 lead to 6.
  for (const Node& node : list) highest = std::max(highest, node.I);
  return highest;
}

// A node carrying the new number takes it, unless it is the node being renumbered.
template <typename Node>
bool NumberFree(const std::vector<Node>& list, int32_t oldNumber, int32_t newNumber,
                uint8_t adding) {
  // With numbers 1 and 3 in the list, changing 3 to 3 is allowed and 3 to 1 is not. When adding is
  // set, oldNumber is ignored, so 3 is refused as well.
  for (const Node& node : list)
    if (node.I == newNumber && (adding || node.I != oldNumber)) return false;
  return true;
}

template <typename Node>
bool DeleteNumber(std::vector<Node>& list, int32_t number) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->I != number) continue;
    // Erasing invalidates the iterator, so the loop must end here; a later node with the same
    // number stays.
    list.erase(it);
    return true;
  }
  return false;
}

// 0 stands for a node that was not found.
template <typename Node>
uint32_t HandleOf(const Node* node) {
  return node ? node->hItem : 0;
}

// The tonnes of the period's quarter, of the whole year for a yearly period.
double QuarterTonnes(const AirInvSubst& entry, int16_t quarter) {
  // Quarter 5 means the whole year. Any other number outside 1 to 4 gives 0 tonnes.
  switch (quarter) {
    case 1: return entry.M1;
    case 2: return entry.M2;
    case 3: return entry.M3;
    case 4: return entry.M4;
    case 5: return entry.sum_M();
    default: return 0;
  }
}

}  // namespace

// The search follows every node that matches a level, so a duplicate number higher up
// does not hide a path that goes on through its later namesake.
AirInvCeh* AirInventoryYear::find_CEH(int32_t ceh) { return FindNumber(CEH_v, ceh); }

// If two workshops carry number 2 and only the second has section 4, find_UCH(2, 4) still reaches
// that section.
AirInvUch* AirInventoryYear::find_UCH(int32_t ceh, int32_t uch) {
  for (AirInvCeh& c : CEH_v)
    if (c.I == ceh)
      if (AirInvUch* u = FindNumber(c.UCH_v, uch)) return u;
  return nullptr;
}

AirInvVbr* AirInventoryYear::find_VBR(int32_t ceh, int32_t uch, int32_t vbr) {
  for (AirInvCeh& c : CEH_v) {
    if (c.I != ceh) continue;
    for (AirInvUch& u : c.UCH_v)
      if (u.I == uch)
        if (AirInvVbr* v = FindNumber(u.VBR_v, vbr)) return v;
  }
  return nullptr;
}

AirInvVid* AirInventoryYear::find_VID(int32_t ceh, int32_t uch, int32_t vbr, int32_t vid) {
  for (AirInvCeh& c : CEH_v) {
    if (c.I != ceh) continue;
    for (AirInvUch& u : c.UCH_v) {
      if (u.I != uch) continue;
      for (AirInvVbr& v : u.VBR_v)
        if (v.I == vbr)
          if (AirInvVid* d = FindNumber(v.VID_v, vid)) return d;
    }
  }
  return nullptr;
}

uint32_t AirInventoryYear::handle_CEH(int32_t ceh) { return HandleOf(find_CEH(ceh)); }

uint32_t AirInventoryYear::handle_UCH(int32_t ceh, int32_t uch) {
  return HandleOf(find_UCH(ceh, uch));
}

uint32_t AirInventoryYear::handle_VBR(int32_t ceh, int32_t uch, int32_t vbr) {
  return HandleOf(find_VBR(ceh, uch, vbr));
}

// The source number alone is enough here, because next_VBR_number and VBR_number_free treat source
// numbers as unique across the whole year.
uint32_t AirInventoryYear::handle_VID(int32_t vbr, int32_t vid) {
  for (AirInvCeh& c : CEH_v)
    for (AirInvUch& u : c.UCH_v)
      for (AirInvVbr& v : u.VBR_v)
        if (v.I == vbr)
          if (AirInvVid* d = FindNumber(v.VID_v, vid)) return d->hItem;
  return 0;
}

int32_t AirInventoryYear::next_CEH_number() const { return Highest(CEH_v, 0) + 1; }

// Sections are numbered within their workshop; an unknown workshop gives 1.
int32_t AirInventoryYear::next_UCH_number(int32_t ceh) const {
  for (const AirInvCeh& c : CEH_v)
    if (c.I == ceh) return Highest(c.UCH_v, 0) + 1;
  return 1;
}

// One maximum runs through all sections: sources 1 and 2 in one section and 3 in another make the
// next number 4.
int32_t AirInventoryYear::next_VBR_number() const {
  int32_t highest = 0;
  for (const AirInvCeh& c : CEH_v)
    for (const AirInvUch& u : c.UCH_v) highest = Highest(u.VBR_v, highest);
  return highest + 1;
}

// Processes are numbered within their source, so each source starts again at 1.
int32_t AirInventoryYear::next_VID_number(int32_t vbr) const {
  int32_t highest = 0;
  for (const AirInvCeh& c : CEH_v)
    for (const AirInvUch& u : c.UCH_v)
      for (const AirInvVbr& v : u.VBR_v)
        if (v.I == vbr) highest = Highest(v.VID_v, highest);
  return highest + 1;
}

bool AirInventoryYear::CEH_number_free(int32_t oldNumber, int32_t newNumber, uint8_t adding) const {
  return NumberFree(CEH_v, oldNumber, newNumber, adding);
}

// The same section number may occur in different workshops. An unknown workshop has nothing to
// clash with, so the answer is true.
bool AirInventoryYear::UCH_number_free(int32_t ceh, int32_t oldNumber, int32_t newNumber,
                                       uint8_t adding) const {
  for (const AirInvCeh& c : CEH_v)
    if (c.I == ceh && !NumberFree(c.UCH_v, oldNumber, newNumber, adding)) return false;
  return true;
}

bool AirInventoryYear::VBR_number_free(int32_t oldNumber, int32_t newNumber, uint8_t adding) const {
  for (const AirInvCeh& c : CEH_v)
    for (const AirInvUch& u : c.UCH_v)
      if (!NumberFree(u.VBR_v, oldNumber, newNumber, adding)) return false;
  return true;
}

bool AirInventoryYear::VID_number_free(int32_t vbr, int32_t oldNumber, int32_t newNumber,
                                       uint8_t adding) const {
  for (const AirInvCeh& c : CEH_v)
    for (const AirInvUch& u : c.UCH_v)
      for (const AirInvVbr& v : u.VBR_v)
        if (v.I == vbr && !NumberFree(v.VID_v, oldNumber, newNumber, adding)) return false;
  return true;
}

// The section is copied in, and the list is then sorted again. Pointers to sections of this
// workshop obtained earlier must not be used afterwards.
bool AirInventoryYear::add_UCH(int32_t ceh, const AirInvUch& uch) {
  AirInvCeh* c = find_CEH(ceh);
  if (!c) return false;
  c->UCH_v.push_back(uch);
  SortAirInvUch(c->UCH_v);
  return true;
}

bool AirInventoryYear::add_VBR(int32_t ceh, int32_t uch, const AirInvVbr& vbr) {
  AirInvUch* u = find_UCH(ceh, uch);
  if (!u) return false;
  u->VBR_v.push_back(vbr);
  SortAirInvVbr(u->VBR_v);
  return true;
}

// The process goes to the first source with that number in tree order; false means that there is
// none and nothing was added.
bool AirInventoryYear::add_VID(int32_t vbr, const AirInvVid& vid) {
  for (AirInvCeh& c : CEH_v)
    for (AirInvUch& u : c.UCH_v)
      if (AirInvVbr* v = FindNumber(u.VBR_v, vbr)) {
        v->VID_v.push_back(vid);
        SortAirInvVid(v->VID_v);
        return true;
      }
  return false;
}

bool AirInventoryYear::delete_CEH(int32_t ceh) { return DeleteNumber(CEH_v, ceh); }

bool AirInventoryYear::delete_UCH(int32_t ceh, int32_t uch) {
  for (AirInvCeh& c : CEH_v)
    if (c.I == ceh && DeleteNumber(c.UCH_v, uch)) return true;
  return false;
}

// A section that matches but lacks the source does not end the search; it goes on to later
// sections and workshops with the same numbers.
bool AirInventoryYear::delete_VBR(int32_t ceh, int32_t uch, int32_t vbr) {
  for (AirInvCeh& c : CEH_v) {
    if (c.I != ceh) continue;
    for (AirInvUch& u : c.UCH_v)
      if (u.I == uch && DeleteNumber(u.VBR_v, vbr)) return true;
  }
  return false;
}

bool AirInventoryYear::delete_VID(int32_t ceh, int32_t uch, int32_t vbr, int32_t vid) {
  for (AirInvCeh& c : CEH_v) {
    if (c.I != ceh) continue;
    for (AirInvUch& u : c.UCH_v) {
      if (u.I != uch) continue;
      for (AirInvVbr& v : u.VBR_v)
        if (v.I == vbr && DeleteNumber(v.VID_v, vid)) return true;
    }
  }
  return false;
}

// Without add, the year replaces the stationary rows. With add, its tonnes go on top of the
// existing rows, so taking the same year twice counts it twice.
void PeriodData::take_inventory_year(const AirInventoryYear& year, uint8_t add) {
  if (!add) ST.rows.clear();
  for (const AirInvCeh& ceh : year.CEH_v)
    for (const AirInvUch& uch : ceh.UCH_v)
      for (const AirInvVbr& source : uch.VBR_v) {
        // Summed per source first, so a substance released by several processes arrives as one
        // entry.
        std::vector<AirInvSubst> totals;
        source.collect_substances(totals);
        for (const AirInvSubst& entry : totals) {
          const double value = QuarterTonnes(entry, K);
          // A row is identified by substance code and source number. If source 7 emits code 5 in
          // two processes with 1 t and 2 t, the entry is 3 t, and an existing row of 4 t becomes 7
          // t.
          const int row = ST.find_row(static_cast<int16_t>(entry.I), source.I);
          if (row >= 0) {
            ST.rows[static_cast<size_t>(row)].M += value;
            continue;
          }
          StationaryEmissionRow fresh;
          fresh.NI = source.I;
          // The name is taken only for a new row; adding to an existing row leaves its name alone.
          fresh.NAMEI = source.N;
          fresh.C = static_cast<int16_t>(entry.I);
          fresh.M = value;
          ST.rows.push_back(fresh);
        }
      }
}

namespace air_inventory_tree {

// Every node made here gets number 1, which is unambiguous because each level of a new year holds
// a single node.
template <typename Node>
Node MakeNode(int kind, const char* name) {
  Node node;
  node.kind = kind;
  node.I = 1;
  node.N = name;
  return node;
}

}  // namespace air_inventory_tree

AirInventoryYear NewInventoryYear(int16_t year) {
  using air_inventory_tree::MakeNode;
  // Built from the bottom up because push_back stores a copy: anything added to a node after it
  // was pushed would not reach the tree.
  AirInvVbr source = MakeNode<AirInvVbr>(kInvSource, "источник");
  source.VID_v.push_back(MakeNode<AirInvVid>(kInvProcess, "процесс"));
  AirInvUch site = MakeNode<AirInvUch>(kInvSite, "участок");
  site.VBR_v.push_back(source);
  AirInvCeh workshop = MakeNode<AirInvCeh>(kInvWorkshop, "цех");
  workshop.UCH_v.push_back(site);
  AirInventoryYear entry;
  entry.Y = year;
  entry.CEH_v.push_back(workshop);
  return entry;
}
