#include "platform/office/sheet_buffer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XUniqueCellFormatRangesSupplier.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/office/uno_text.h"

using namespace css;
using uno::Any;
using uno::Reference;
using uno::Sequence;
using uno::UNO_QUERY_THROW;

namespace {

// The blocks of one colour set in one call: the office's cost of a call grows faster
// than its blocks.
const size_t kBlocksPerCall = 2000;

// The largest used area that the first read takes whole.
const int64_t kLoadCells = int64_t(1) << 20;

// Cells of consecutive rows over the same columns, written by one call.
struct Block {
  int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
  std::vector<Sequence<Any>> rows;
};

Any ToAny(const CellValue& v) {
  if (v.kind == CellValue::kNumber) return Any(v.number);
  return Any(ToOU(v.text));  // an empty text leaves the cell empty
}

CellValue FromAny(const Any& a) {
  CellValue v;
  rtl::OUString text;
  if (a >>= v.number) {
    v.kind = CellValue::kNumber;
  } else if ((a >>= text) && !text.isEmpty()) {
    v.kind = CellValue::kText;
    v.text.assign(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
  }
  return v;
}

// The values of a block of the sheet, by row, then column.
Sequence<Sequence<Any>> Read(const Reference<sheet::XSpreadsheet>& sheet, int lastRow, int lastColumn,
                             int firstRow = 0, int firstColumn = 0) {
  Reference<sheet::XCellRangeData> range(sheet->getCellRangeByPosition(firstColumn, firstRow, lastColumn, lastRow),
                                         UNO_QUERY_THROW);
  return range->getDataArray();
}

void Write(const Reference<sheet::XSpreadsheet>& sheet, const Block& b) {
  Reference<sheet::XCellRangeData> range(
      sheet->getCellRangeByPosition(b.firstColumn, b.firstRow, b.lastColumn, b.lastRow), UNO_QUERY_THROW);
  range->setDataArray(Sequence<Sequence<Any>>(b.rows.data(), static_cast<sal_Int32>(b.rows.size())));
}

// A text whose row the office measures: one of several lines, or one with characters
// beyond the Latin and Cyrillic letters and the common signs, which may come in fonts
// of other heights.
bool Measured(const char16_t* text, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    const char16_t c = text[i];
    const bool plain = (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c < 0x530) ||
                       (c >= 0x2000 && c <= 0x214F && c != 0x2028 && c != 0x2029);
    if (!plain) return true;
  }
  return false;
}

bool HoldsMeasuredText(const Sequence<Any>& row) {
  for (const Any& cell : row)
    if (cell.getValueTypeClass() == uno::TypeClass_STRING) {
      const rtl::OUString& text = *static_cast<const rtl::OUString*>(cell.getValue());
      if (Measured(reinterpret_cast<const char16_t*>(text.getStr()), size_t(text.getLength()))) return true;
    }
  return false;
}

// The work with the document's row heights left alone: the office measures no row
// meanwhile. Heights switched off already stay so.
template <class Work>
void WithoutRowHeights(const Reference<beans::XPropertySet>& document, const Work& work) {
  bool enabled = true;
  document->getPropertyValue("IsAdjustHeightEnabled") >>= enabled;
  if (!enabled) return work();
  document->setPropertyValue("IsAdjustHeightEnabled", Any(false));
  try {
    work();
  } catch (...) {
    document->setPropertyValue("IsAdjustHeightEnabled", Any(true));
    throw;
  }
  document->setPropertyValue("IsAdjustHeightEnabled", Any(true));
}

bool HoldsText(const Sequence<Sequence<Any>>& block) {
  for (const Sequence<Any>& row : block)
    for (const Any& cell : row)
      if (cell.getValueTypeClass() == uno::TypeClass_STRING) return true;
  return false;
}

// A group of cells of one format in a block of a plain sheet, whose cells carry no
// attributes but a background and a number format: its own number format, if any, and
// whether it has a background.
struct FormatGroup {
  Reference<beans::XPropertySet> cells;
  std::optional<sal_Int32> format;
  bool background;
  // The cells' own number format again, so that they hold the same attributes as before,
  // not equal ones: cells of none left with neither are made bare again.
  void Restore() const {
    if (format)
      cells->setPropertyValue("NumberFormat", Any(*format));
    else if (background)
      Reference<beans::XPropertyState>(cells, UNO_QUERY_THROW)->setPropertyToDefault("NumberFormat");
    else
      Reference<sheet::XSheetOperation>(cells, UNO_QUERY_THROW)->clearContents(sheet::CellFlags::HARDATTR);
  }
};

// The office tests each text that goes into a cell of a number format other than text
// for whether it reads as a number, to give such a text the text format; over a block of
// many texts that test costs more than the write itself. So a block of a plain sheet goes
// in with the text format over its cells of other formats, which the office takes texts
// into as they are, and their own formats are set back after: the block leaves the
// number formats as they were, as a spreadsheet's value does, and its texts are texts
// either way.
void WriteUnderTextFormat(const Reference<sheet::XCellRangeData>& range, const Sequence<Sequence<Any>>& block,
                          const Reference<beans::XPropertySet>& document) {
  if (!HoldsText(block)) return range->setDataArray(block);
  const Reference<util::XNumberFormats> formats =
      Reference<util::XNumberFormatsSupplier>(document, UNO_QUERY_THROW)->getNumberFormats();
  // The text format the office itself gives texts that read as numbers.
  const sal_Int32 text =
      Reference<util::XNumberFormatTypes>(formats, UNO_QUERY_THROW)->getStandardFormat(util::NumberFormat::TEXT, {});
  std::vector<FormatGroup> others;
  const Reference<container::XIndexAccess> groups =
      Reference<sheet::XUniqueCellFormatRangesSupplier>(range, UNO_QUERY_THROW)->getUniqueCellFormatRanges();
  for (sal_Int32 i = 0, n = groups->getCount(); i < n; ++i) {
    FormatGroup group{Reference<beans::XPropertySet>(groups->getByIndex(i), UNO_QUERY_THROW), std::nullopt, false};
    const rtl::OUString names[] = {"NumberFormat", "CellBackColor"};
    const Sequence<beans::PropertyState> states =
        Reference<beans::XPropertyState>(group.cells, UNO_QUERY_THROW)->getPropertyStates({names, 2});
    group.background = states[1] == beans::PropertyState_DIRECT_VALUE;
    if (states[0] == beans::PropertyState_DIRECT_VALUE) {
      sal_Int32 key = 0;
      sal_Int16 type = 0;
      if (!(group.cells->getPropertyValue("NumberFormat") >>= key)) return range->setDataArray(block);
      formats->getByKey(key)->getPropertyValue("Type") >>= type;
      if (type & util::NumberFormat::TEXT) continue;
      group.format = key;
    }
    others.push_back(std::move(group));
  }
  const auto restore = [&] {
    for (const FormatGroup& group : others) group.Restore();
  };
  try {
    for (const FormatGroup& group : others) group.cells->setPropertyValue("NumberFormat", Any(text));
    range->setDataArray(block);
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

bool Overlap(const table::CellRangeAddress& a, const table::CellRangeAddress& b) {
  return a.StartRow <= b.EndRow && b.StartRow <= a.EndRow && a.StartColumn <= b.EndColumn &&
         b.StartColumn <= a.EndColumn;
}

}  // namespace

// Cells come mostly in order, row by row: the end is the usual place of a new one.
void SheetBuffer::Put(int row, int column, CellValue value) {
  pending_.insert_or_assign(pending_.end(), Key{row, column}, std::move(value));
}

void SheetBuffer::PutBlock(int row, int column, const Sequence<Sequence<Any>>& block,
                           const Reference<beans::XPropertySet>& document) {
  Flush();
  if (block.getLength() == 0 || block[0].getLength() == 0) return;
  Reference<sheet::XCellRangeData> range(
      sheet_->getCellRangeByPosition(column, row, column + block[0].getLength() - 1, row + block.getLength() - 1),
      UNO_QUERY_THROW);
  if (!plain_) {
    range->setDataArray(block);
  } else {
    // The office would measure every row and find the standard height for all but the
    // rows of measured texts: the rows from the first to the last of those are measured
    // once, after the block is in.
    int first = -1, last = -1;
    for (sal_Int32 r = 0; r < block.getLength(); ++r)
      if (HoldsMeasuredText(block[r])) {
        if (first < 0) first = r;
        last = r;
      }
    WithoutRowHeights(document, [&] { WriteUnderTextFormat(range, block, document); });
    if (first >= 0) {
      plain_ = false;
      Reference<table::XColumnRowRange> rows(sheet_->getCellRangeByPosition(column, row + first, column, row + last),
                                             UNO_QUERY_THROW);
      Reference<beans::XPropertySet>(rows->getRows(), UNO_QUERY_THROW)->setPropertyValue("OptimalHeight", Any(true));
    }
  }
  loaded_ = false;
  usedEnd_.reset();
  fetched_.clear();
  cells_.clear();
  shown_.clear();
}

CellValue SheetBuffer::Get(int row, int column) {
  const auto p = pending_.find({row, column});
  if (p != pending_.end()) return p->second;
  Load();
  if (!Fetched({row, column, 1, 1})) Fetch({row, column, 1, 1});
  const auto c = cells_.find({row, column});
  return c == cells_.end() ? CellValue() : c->second;
}

std::u16string SheetBuffer::Shown(int row, int column) {
  const CellValue v = Get(row, column);
  if (v.kind != CellValue::kNumber) return v.text;
  const auto s = shown_.find({row, column});
  if (s != shown_.end()) return s->second;
  Flush();
  Reference<text::XText> cell(sheet_->getCellByPosition(column, row), UNO_QUERY_THROW);
  const rtl::OUString text = cell->getString();
  return shown_[{row, column}] = std::u16string(reinterpret_cast<const char16_t*>(text.getStr()), text.getLength());
}

void SheetBuffer::Flush() {
  if (pending_.empty()) return;
  // Runs of neighbouring cells in one row; a run over the same columns as a run of the
  // row above joins that run's block, also where other runs lie between them (a form
  // filled in columns G to I and M is written as two blocks).
  std::map<std::pair<int, int>, Block> open;  // by first and last column
  auto run = pending_.begin();
  while (run != pending_.end()) {
    const int row = run->first.first;
    const int first = run->first.second;
    auto end = run;
    std::vector<Any> values;
    while (end != pending_.end() && end->first.first == row && end->first.second == first + int(values.size())) {
      const CellValue& value = end->second;
      if (value.kind == CellValue::kText && Measured(value.text.data(), value.text.size())) plain_ = false;
      values.push_back(ToAny(value));
      ++end;
    }
    const int last = first + int(values.size()) - 1;
    Block& block = open[{first, last}];
    if (!block.rows.empty() && row != block.lastRow + 1) {
      Write(sheet_, block);
      block.rows.clear();
    }
    if (block.rows.empty()) block = Block{row, row, first, last, {}};
    block.lastRow = row;
    block.rows.emplace_back(values.data(), static_cast<sal_Int32>(values.size()));
    run = end;
  }
  for (const auto& [columns, block] : open)
    if (!block.rows.empty()) Write(sheet_, block);
  usedEnd_.reset();
  if (!shown_.empty())
    for (const auto& entry : pending_) shown_.erase(entry.first);
  // The first values of a new sheet are taken over whole.
  if (cells_.empty()) cells_.swap(pending_);
  for (auto& [key, value] : pending_) cells_.insert_or_assign(key, std::move(value));
  pending_.clear();
}

std::pair<int, int> SheetBuffer::UsedEnd() {
  Flush();
  if (!usedEnd_) {
    Reference<sheet::XSheetCellCursor> cursor = sheet_->createCursor();
    Reference<sheet::XUsedAreaCursor>(cursor, UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const table::CellRangeAddress end =
        Reference<sheet::XCellRangeAddressable>(cursor, UNO_QUERY_THROW)->getRangeAddress();
    usedEnd_.emplace(end.EndRow, end.EndColumn);
  }
  return *usedEnd_;
}

void SheetBuffer::Load() {
  if (loaded_) return;
  loaded_ = true;
  const auto [row, column] = UsedEnd();
  if (int64_t(row + 1) * (column + 1) <= kLoadCells) Fetch({0, 0, row + 1, column + 1});
}

void SheetBuffer::Prefetch(int row, int column, int rows, int columns) {
  Load();
  if (!Fetched({row, column, rows, columns})) Fetch({row, column, rows, columns});
}

void SheetBuffer::Fetch(const Span& block) {
  Flush();
  const Sequence<Sequence<Any>> data =
      Read(sheet_, block.row + block.rows - 1, block.column + block.columns - 1, block.row, block.column);
  for (sal_Int32 r = 0; r < data.getLength(); ++r)
    for (sal_Int32 c = 0; c < data[r].getLength(); ++c) {
      CellValue v = FromAny(data[r][c]);
      if (v.kind != CellValue::kEmpty) cells_[{block.row + int(r), block.column + int(c)}] = std::move(v);
    }
  fetched_.push_back(block);
}

bool SheetBuffer::Fetched(const Span& block) const {
  for (const Span& s : fetched_)
    if (block.row >= s.row && block.column >= s.column && block.row + block.rows <= s.row + s.rows &&
        block.column + block.columns <= s.column + s.columns)
      return true;
  return false;
}

void SheetBuffer::PutBackground(int row, int column, int rows, int columns, sal_Int32 colour) {
  const table::CellRangeAddress block(0, column, row, column + columns - 1, row + rows - 1);
  size_t group = backgrounds_.size();
  while (group > 0 && backgrounds_[group - 1].colour != colour) --group;
  bool later = group == 0;
  for (size_t g = group; g < backgrounds_.size() && !later; ++g)
    for (const table::CellRangeAddress& other : backgrounds_[g].blocks)
      if (Overlap(block, other)) {
        later = true;
        break;
      }
  if (later) {
    backgrounds_.push_back({colour, {block}});
    return;
  }
  // A block right of the last one, over the same rows, widens it.
  std::vector<table::CellRangeAddress>& blocks = backgrounds_[group - 1].blocks;
  table::CellRangeAddress& last = blocks.back();
  if (last.StartRow == block.StartRow && last.EndRow == block.EndRow && last.EndColumn + 1 == block.StartColumn)
    last.EndColumn = block.EndColumn;
  else
    blocks.push_back(block);
}

void SheetBuffer::FlushBackgrounds(const Reference<lang::XMultiServiceFactory>& document) {
  if (backgrounds_.empty()) return;
  usedEnd_.reset();
  const sal_Int16 index = Reference<sheet::XCellRangeAddressable>(sheet_, UNO_QUERY_THROW)->getRangeAddress().Sheet;
  // A background changes no row's height: the office is spared measuring each block's rows.
  WithoutRowHeights(Reference<beans::XPropertySet>(document, UNO_QUERY_THROW), [&] {
    for (Backgrounds& group : backgrounds_) {
      for (table::CellRangeAddress& block : group.blocks) block.Sheet = index;
      for (size_t from = 0; from < group.blocks.size(); from += kBlocksPerCall) {
        const size_t n = std::min(kBlocksPerCall, group.blocks.size() - from);
        Reference<sheet::XSheetCellRangeContainer> ranges(
            document->createInstance("com.sun.star.sheet.SheetCellRanges"), UNO_QUERY_THROW);
        ranges->addRangeAddresses(
            Sequence<table::CellRangeAddress>(group.blocks.data() + from, static_cast<sal_Int32>(n)), false);
        Reference<beans::XPropertySet> cells(ranges, UNO_QUERY_THROW);
        if (group.colour == kNoBackground) cells->setPropertyValue("IsCellBackgroundTransparent", Any(true));
        else cells->setPropertyValue("CellBackColor", Any(group.colour));
      }
    }
  });
  backgrounds_.clear();
}
