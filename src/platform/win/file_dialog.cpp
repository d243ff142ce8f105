#include "platform/win/file_dialog.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QRegularExpression>

#include "platform/win/qt_bridge.h"
#include "platform/win/ui_hooks.h"
#include "platform/win/window_events.h"
#include "platform/win/wnd.h"

namespace {

// The window the dialog was opened over (else the window on top) takes the keyboard back,
// with its focus where it was, and is painted where the dialog was.
void GiveBackAfterDialog(QFileDialog& dialog) {
  const QRect area = dialog.frameGeometry();
  dialog.hide();
  QWidget* behind = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  if (!behind || !behind->isVisible()) behind = WindowOnTop(&dialog);
  if (behind) behind->activateWindow();
  RepaintWindowsUnder(area);
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, const char* defaultExt, const char* fileName, DWORD flags,
                         const char* filter, CWnd* parent)
    : open_(openFileDialog), defaultExt_(defaultExt), fileName_(fileName), filter_(filter), parent_(parent) {
  m_ofn.Flags = flags;
}

CString ConvertFileFilter(const char* filter) {
  CString in(filter ? filter : "");
  CString out;
  int start = 0;
  // Pairs of name and patterns, each ended by "|"; the patterns are ";"-separated.
  while (start < in.GetLength()) {
    int bar = in.Find('|', start);
    if (bar < 0) break;
    CString name = in.Mid(start, bar - start);
    int next = in.Find('|', bar + 1);
    if (next < 0) next = in.GetLength();
    CString patterns = in.Mid(bar + 1, next - bar - 1);
    start = next + 1;
    if (name.IsEmpty()) break;
    patterns.Replace(";", " ");
    if (!out.IsEmpty()) out += ";;";
    // Qt takes the patterns from the brackets at the end of a name, split by blanks: the
    // pattern field goes there, in place of the name's own list ("*.xls, *.xlsx").
    name.TrimRight();
    const int open = name.ReverseFind('(');
    if (open >= 0 && name.Right(1) == ")") name = name.Left(open);
    name.TrimRight();
    out += name + " (" + patterns + ")";
  }
  return out;
}

namespace {

// The dialogs' type column in Russian, as the rest of the dialog: Qt's own provider
// names a folder "Folder" whatever the translation installed.
class RussianFileTypes : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QStringLiteral(u"Диск");
    if (info.isDir()) return QStringLiteral(u"Папка");
    const QString suffix = info.suffix();
    return suffix.isEmpty() ? QStringLiteral(u"Файл") : QStringLiteral(u"Файл ") + suffix;
  }
};

RussianFileTypes g_fileTypes;

}  // namespace

bool FileFilterLists(const char* filter, const char* fileName) {
  const QStringList entries = ToQt(ConvertFileFilter(filter)).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  if (entries.isEmpty()) return true;
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const QString name = ToQt(fileName);
  for (const QString& entry : entries) {
    dialog.setNameFilter(entry);
    const QFileSystemModel* model = dialog.findChild<QFileSystemModel*>();
    if (!model) continue;
    // Matched as the dialog's model matches them on this file system: letter case counts.
    for (const QString& pattern : model->nameFilters())
      if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch())
        return true;
  }
  return false;
}

INT_PTR CFileDialog::DoModal() {
  FileDialogRequest request;
  request.open = open_;
  request.title = m_ofn.lpstrTitle;
  request.fileName = fileName_;
  request.defaultExt = defaultExt_;
  request.filter = filter_;
  request.initialDir = m_ofn.lpstrInitialDir;
  CString chosen;
  if (UiHooks* hooks = GetUiHooks()) {
    if (!hooks->OnFileDialog(request, chosen)) return IDCANCEL;
  } else {
    QFileDialog dialog(parent_ ? parent_->GetWidget() : nullptr, ToQt(request.title));
    dialog.setAcceptMode(open_ ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open_ && (m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_ofn.Flags & OFN_OVERWRITEPROMPT));
    dialog.setIconProvider(&g_fileTypes);
    if (!filter_.IsEmpty()) dialog.setNameFilters(ToQt(ConvertFileFilter(filter_)).split(QStringLiteral(";;")));
    CString ext(defaultExt_);
    ext.TrimLeft("*.");
    if (!ext.IsEmpty()) dialog.setDefaultSuffix(ToQt(ext));
    if (!request.initialDir.IsEmpty()) dialog.setDirectory(ToQt(request.initialDir));
    // A pattern in the name field ("*.xls?") is a filter, not a name.
    if (!fileName_.IsEmpty() && fileName_.FindOneOf("*?") < 0) dialog.selectFile(ToQt(fileName_));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    GiveBackAfterDialog(dialog);
    if (!accepted) return IDCANCEL;
    chosen = FromQt(dialog.selectedFiles().front());
  }
  path_ = chosen;
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  int slash = path_.FindOneOf("/\\") < 0 ? -1 : std::max(path_.ReverseFind('/'), path_.ReverseFind('\\'));
  return path_.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  CString name = GetFileName();
  int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

bool BrowseForFolder(CWnd* owner, const char* title, const char* startFolder, CString& folder) {
  if (UiHooks* hooks = GetUiHooks()) {
    CString chosen(startFolder);
    if (!hooks->OnFolderDialog(title, chosen)) return false;
    folder = chosen;
    return true;
  }
  QFileDialog dialog(owner ? owner->GetWidget() : nullptr, ToQt(title), ToQt(startFolder));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setIconProvider(&g_fileTypes);
  const QString chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                             ? dialog.selectedFiles().front() : QString();
  GiveBackAfterDialog(dialog);
  if (chosen.isEmpty()) return false;
  folder = FromQt(chosen);
  return true;
}
