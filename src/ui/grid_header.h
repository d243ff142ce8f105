#pragma once
// The virtual grid's header: a tree of sections whose leaves, from left to right, stand
// for the columns. A section's level is the number of its ancestors; the header is as
// high as its deepest level plus one, in section heights.

#include <vector>

#include "platform/text/cstring.h"
#include "platform/win/win_types.h"

class CVirtualGridCtrl;
class GridHeader;
class GridHeaderSection;

class GridSectionList {
 public:
  GridSectionList(GridHeader* header, GridHeaderSection* owner) : header_(header), owner_(owner) {}
  ~GridSectionList();
  GridSectionList(const GridSectionList&) = delete;
  GridSectionList& operator=(const GridSectionList&) = delete;

  int GetCount() const { return static_cast<int>(sections_.size()); }
  // The index must lie in [0, count - 1].
  GridHeaderSection* GetAt(int index) const { return sections_[static_cast<size_t>(index)]; }
  GridHeaderSection* Add();
  void Delete(int index);
  void Changed();
  GridHeader* GetHeader() const { return header_; }
  GridHeaderSection* Owner() const { return owner_; }

 private:
  GridHeader* header_;
  GridHeaderSection* owner_;
  std::vector<GridHeaderSection*> sections_;
};

class GridHeaderSection {
 public:
  explicit GridHeaderSection(GridSectionList* owner);
  GridHeaderSection(const GridHeaderSection&) = delete;
  GridHeaderSection& operator=(const GridHeaderSection&) = delete;

  // A new child section (empty caption, width 64), after the header cascade.
  GridHeaderSection* AddSection();
  void SetCaption(const CString& text) { caption = text; }
  void SetAlignment(int value) { alignment = value; }
  void SetWordWrap(BOOL value) { wordWrap = value != FALSE; }
  GridHeaderSection* GetParent() const { return owner_->Owner(); }
  GridSectionList& Sections() { return sections_; }
  const GridSectionList& Sections() const { return sections_; }
  int Level() const;
  bool IsLeaf() const { return sections_.GetCount() == 0; }
  bool IsVisible() const;

  CString caption;
  int width = 64;
  int alignment = 0;
  bool wordWrap = false;
  CRect bounds;      // unscrolled
  int column = 0;    // of a leaf its column, of a parent its last leaf's

 private:
  GridSectionList sections_;
  GridSectionList* owner_;
};

class GridHeader {
 public:
  explicit GridHeader(CVirtualGridCtrl* grid) : grid_(grid), sections_(this, nullptr) {}

  GridSectionList& GetSections() { return sections_; }
  void SetSectionHeight(int height);
  int SectionHeight() const { return sectionHeight_; }
  // (deepest level + 1) x section height.
  int Height() const;
  void UpdateSectionsBounds();
  void SynchronizeSections();
  void Changed();
  CVirtualGridCtrl* Grid() const { return grid_; }

 private:
  CVirtualGridCtrl* grid_;
  GridSectionList sections_;
  int sectionHeight_ = 17;
};
