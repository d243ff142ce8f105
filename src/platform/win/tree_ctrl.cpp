/*
 * Presents a Qt tree widget through the Win32 tree-view calls. A handle is the address of a
 * QTreeWidgetItem cast to the opaque HTREEITEM, so the Qt tree itself holds the structure, texts,
 * bold state and item data. Image indices are kept on the items and the image list's address on
 * the widget, and icons are rebuilt whenever either is set. Methods that need the widget fetch it
 * anew and give a null, zero or FALSE result without it.
 */
#include "platform/win/tree_ctrl.h"

#include <QTreeWidget>

#include "platform/win/image_list.h"
#include "platform/win/qt_bridge.h"

namespace {

// The cast checks nothing. TVI_ROOT, TVI_FIRST and TVI_LAST are marker values and not addresses,
// so they must be sorted out before the result is dereferenced.
QTreeWidgetItem* Item(HTREEITEM item) { return reinterpret_cast<QTreeWidgetItem*>(item); }
HTREEITEM Handle(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

}  // namespace

// Null both when there is no widget and when the widget is of another class.
QTreeWidget* CTreeCtrl::Tree() const { return qobject_cast<QTreeWidget*>(GetWidget()); }

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

HTREEITEM CTreeCtrl::InsertItem(const char* text, HTREEITEM parent, HTREEITEM after) {
  QTreeWidget* tree = Tree();
  if (!tree) return nullptr;
  auto* item = new QTreeWidgetItem(QStringList{ToQt(text)});
  item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(0));
  // Top-level items hang under Qt's invisible root, which lets one insertion path serve every
  // level.
  QTreeWidgetItem* owner = parent == TVI_ROOT || !parent ? tree->invisibleRootItem() : Item(parent);
  int at = owner->childCount();
  if (after == TVI_FIRST) at = 0;
  else if (after != TVI_LAST && after) at = owner->indexOfChild(Item(after)) + 1;
  owner->insertChild(at, item);
  return Handle(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item) {
  if (!Tree() || !item) return FALSE;
  if (item == TVI_ROOT) return DeleteAllItems();
  // Qt's destructor takes the item out of the tree and destroys its whole subtree, so handles to
  // the item and its descendants must not be used afterwards.
  delete Item(item);
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  if (!Tree()) return FALSE;
  Tree()->clear();
  return TRUE;
}

UINT CTreeCtrl::GetCount() const {
  UINT count = 0;
  if (QTreeWidget* tree = Tree()) {
    // The iterator walks all levels, inside collapsed branches too.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++count;
  }
  return count;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const { return item ? FromQt(Item(item)->text(0)) : CString(); }

BOOL CTreeCtrl::SetItemText(HTREEITEM item, const char* text) {
  if (!item) return FALSE;
  Item(item)->setText(0, ToQt(text));
  return TRUE;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask) {
  if (!item) return FALSE;
  // Bold changes just when the mask names it; other state bits are ignored, and the call still
  // reports TRUE.
  if (mask & TVIS_BOLD) {
    QFont font = Item(item)->font(0);
    font.setBold((state & TVIS_BOLD) != 0);
    Item(item)->setFont(0, font);
  }
  return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
  if (!item) return 0;
  return (mask & TVIS_BOLD) && Item(item)->font(0).bold() ? static_cast<UINT>(TVIS_BOLD) : 0u;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
  if (!item) return FALSE;
  Item(item)->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(static_cast<qlonglong>(data)));
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
  return item ? static_cast<DWORD_PTR>(Item(item)->data(0, Qt::UserRole).toLongLong()) : 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code) {
  if (!item || item == TVI_ROOT) return FALSE;
  QTreeWidgetItem* i = Item(item);
  // TVE_TOGGLE (3) contains the bits of both TVE_COLLAPSE (1) and TVE_EXPAND (2), so codes are
  // compared whole. A code that is neither expand nor toggle collapses the item.
  bool expand = code == TVE_EXPAND || (code == TVE_TOGGLE && !i->isExpanded());
  i->setExpanded(expand);
  return TRUE;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM item) {
  QTreeWidget* tree = Tree();
  if (!tree) return FALSE;
  tree->setCurrentItem(item ? Item(item) : nullptr);
  return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return Tree() ? Handle(Tree()->currentItem()) : nullptr; }

HTREEITEM CTreeCtrl::GetRootItem() const {
  return Tree() && Tree()->topLevelItemCount() ? Handle(Tree()->topLevelItem(0)) : nullptr;
}

// A top-level item yields null, not TVI_ROOT, because Qt reports no parent for it.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const { return item ? Handle(Item(item)->parent()) : nullptr; }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
  QTreeWidgetItem* owner = item == TVI_ROOT || !item ? (Tree() ? Tree()->invisibleRootItem() : nullptr) : Item(item);
  return owner && owner->childCount() ? Handle(owner->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
  if (!item || !Tree()) return nullptr;
  // Qt gives no parent for a top-level item, so its siblings are looked up under the invisible
  // root.
  QTreeWidgetItem* owner = Item(item)->parent() ? Item(item)->parent() : Tree()->invisibleRootItem();
  // For the last of three children this is 2 + 1 = 3, which fails the test below and ends a
  // sibling walk with null.
  int at = owner->indexOfChild(Item(item)) + 1;
  return at < owner->childCount() ? Handle(owner->child(at)) : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const {
  if (!item || !Tree()) return nullptr;
  QTreeWidgetItem* owner = Item(item)->parent() ? Item(item)->parent() : Tree()->invisibleRootItem();
  int at = owner->indexOfChild(Item(item)) - 1;
  return at >= 0 ? Handle(owner->child(at)) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const { return item && Item(item)->childCount() > 0; }

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item) {
  if (!item || !Tree()) return FALSE;
  Tree()->scrollToItem(Item(item));
  return TRUE;
}

namespace tree_images {

// Qt::UserRole itself holds the item data, so the image indices take the roles after it.
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

QPixmap ImageAt(const CImageList* images, int index) {
  if (!images || index < 0 || index >= images->GetImageCount()) return QPixmap();
  return PixmapsOf(*images)[static_cast<size_t>(index)];
}

// Rebuilds the icons of the item and all its descendants. An item never given an image, or a null
// list, gets an empty icon, which also clears an earlier one.
void ShowImages(QTreeWidgetItem* item, const CImageList* images) {
  QIcon icon;
  QVariant image = item->data(0, kImageRole);
  if (images && image.isValid()) {
    icon.addPixmap(ImageAt(images, image.toInt()), QIcon::Normal);
    icon.addPixmap(ImageAt(images, item->data(0, kSelectedImageRole).toInt()), QIcon::Selected);
  }
  item->setIcon(0, icon);
  for (int i = 0; i < item->childCount(); ++i) ShowImages(item->child(i), images);
}

}  // namespace tree_images

HTREEITEM CTreeCtrl::InsertItem(const char* text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after) {
  HTREEITEM item = InsertItem(text, parent, after);
  if (item) SetItemImage(item, image, selectedImage);
  return item;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage) {
  if (!Tree() || !item || item == TVI_ROOT) return FALSE;
  QTreeWidgetItem* node = Item(item);
  // The indices are stored before the icon is built, since ShowImages reads them back. They stay
  // on the item when no list is set yet, and a later SetImageList shows them.
  node->setData(0, tree_images::kImageRole, image);
  node->setData(0, tree_images::kSelectedImageRole, selectedImage);
  tree_images::ShowImages(node, GetImageList(TVSIL_NORMAL));
  return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
  // Both outputs are zeroed first, so they are defined even on FALSE. An item without images
  // answers TRUE with 0 and 0.
  image = selectedImage = 0;
  if (!Tree() || !item || item == TVI_ROOT) return FALSE;
  image = Item(item)->data(0, tree_images::kImageRole).toInt();
  selectedImage = Item(item)->data(0, tree_images::kSelectedImageRole).toInt();
  return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* images, int kind) {
  QTreeWidget* tree = Tree();
  if (!tree || kind != TVSIL_NORMAL) return nullptr;
  // Read before the property is overwritten, or the previous list would be lost.
  CImageList* previous = GetImageList(kind);
  // Stored as a plain number, without ownership: the list must outlive its use here, as
  // SetItemImage reads it again.
  tree->setProperty("vorunImages", QVariant::fromValue(reinterpret_cast<quintptr>(images)));
  tree_images::ShowImages(tree->invisibleRootItem(), images);
  return previous;
}

CImageList* CTreeCtrl::GetImageList(int kind) const {
  QTreeWidget* tree = Tree();
  if (!tree || kind != TVSIL_NORMAL) return nullptr;
  // A property never set converts to 0, hence a null list.
  return reinterpret_cast<CImageList*>(tree->property("vorunImages").value<quintptr>());
}
