#include "documents/settlement/enterprise_payment_data.h"

#include <cstring>
#include <string>

#include "common/free_name.h"
#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_file.h"
#include "documents/settlement/doc_types.h"
#include "office/word_session.h"
#include "platform/sys/file_system.h"
#include "platform/ui_services.h"

WordSessionHolder::WordSessionHolder() = default;
WordSessionHolder::WordSessionHolder(const WordSessionHolder&) {}
WordSessionHolder& WordSessionHolder::operator=(const WordSessionHolder& other) {
  if (this != &other) reset();
  return *this;
}
WordSessionHolder::~WordSessionHolder() = default;

WordSession& WordSessionHolder::get() {
  if (!session_) session_ = std::make_unique<WordSession>();
  return *session_;
}

void WordSessionHolder::reset() { session_.reset(); }

void EnterprisePaymentData::Clear() {
  I = T = G = T_I = 0;
  T_Y = 0;
  P = ET = 0;
  EI.Empty();
  D = DPS = DPE = CTime();
  ST_REF = 0;
  F.Empty();
  U = 0;
  O.Empty();
  C = 0;
  Y = K = 0;
  S = CTime();
  N.Empty();
  A.Empty();
  R.Empty();
  S_AY = S_AK = E_AY = E_AK = 0;
  UPP = MSP = AFD = LEV = SOKR = DET_OB = HS = 0;
  SSD = SSK = 0;
  for (CString* text : {&OKATO, &M, &KPP, &OFL, &OFP, &N1, &N2, &N3, &N4, &N5, &N6, &N7, &N8, &N9, &N10, &N11})
    text->Empty();
  YSS = KSS = prev_year = prev_quarter = 0;
  YBP = KBP = PTS = UZS = 0;
  uN1 = uN2 = uN3 = uN4 = uN5 = uN6 = uN7 = 0;
  claims.clear();
  tables.clear();
  unread_dates = UnreadDates();
  key.Empty();
  settlement.clear();
  debit_lines.clear();
  credit_lines.clear();
  penalty_rows.clear();
  penalty_total = arrears_total = 0;
  batch_path.Empty();
  own_file = FileStamp();
  word.reset();
  wait = nullptr;
}

void EnterprisePaymentData::SetDocTypeKind() {
  G = -1;
  for (const DocType& type : doc_type_v) {
    if (type.T == T) {
      G = type.G;
      return;
    }
  }
}

CString EnterprisePaymentData::DocBaseName() const {
  CString name;
  name.Format("%s_%ld_%s_%d_%ld", key.GetString(), static_cast<long>(I), D.Format("%d%m%y").GetString(), T,
              static_cast<long>(P));
  return name;
}

bool HasDocumentExtension(const CString& name) {
  CString lower = name;
  lower.MakeLower();
  for (const char* ext : {".doc", ".docx", ".odt", ".rtf", ".xls", ".xlsx", ".ods", ".pdf"}) {
    const int length = static_cast<int>(strlen(ext));
    if (lower.GetLength() > length && lower.Right(length) == ext) return true;
  }
  return false;
}

CString EnterprisePaymentData::DocFileName() const {
  if (IsBareFileName(F) && HasDocumentExtension(F)) return F;
  CString name;
  name.Format("%s.doc", DocBaseName().GetString());
  return name;
}

CString DocFolderOfKey(const CString& key) {
  if (!IsSafePathKey(key)) return CString();
  return _ex_data_patch + key + "/";
}

CString EnterprisePaymentData::DocFilePath() const {
  const CString folder = DocFolderOfKey(key);
  return folder.IsEmpty() ? folder : folder + DocFileName();
}

FileStamp EnterprisePaymentData::OwnFileNow() const {
  const CString folder = DocFolderOfKey(key);
  std::string bytes;
  // A name that would lead out of the folder names no file of the document.
  if (F.IsEmpty() || folder.IsEmpty() || !IsBareFileName(F) || !ReadWholeFile(folder + F, bytes)) return FileStamp();
  return StampOf(folder + F, bytes);
}

bool EnterprisePaymentData::RetireDocFile(CString* retired) {
  if (retired) retired->Empty();
  const FileStamp now = OwnFileNow();
  if (!(now == own_file)) {
    AfxMessageBox(ChangedElsewhereText("Файл документа", DocFolderOfKey(key) + F), MB_OK);
    own_file = now;  // the file said is the one known from now on
    return false;
  }
  if (now.path.IsEmpty()) return true;
  const CString path = now.path;
  // A file set aside in the same second (on another workstation too) keeps its name: this
  // one takes the next second's.
  const long seconds = static_cast<long>(CTime::GetCurrentTime().GetTime());
  const CString aside = PlaceUnderFreeName(
      [&](int n) {
        CString name;
        name.Format("%s_%ld", path.GetString(), seconds + n - 1);
        return name;
      },
      [&](const CString& to) { return MoveFileNoReplace(path, to); });
  if (aside.IsEmpty()) {
    AfxMessageBox("Невозможно удалить старый файл документа!", MB_OK);
    return false;
  }
  if (retired) *retired = aside;
  F.Empty();
  own_file = FileStamp();
  return true;
}

bool EnterprisePaymentData::PutBackDocFile(const CString& retired, const CString& name) {
  const CString folder = DocFolderOfKey(key);
  if (retired.IsEmpty() || folder.IsEmpty() || !IsBareFileName(name)) return false;
  return MoveFileNoReplace(retired, folder + name);
}

namespace {

bool CopyFailed(const CString& part) {
  if (!part.IsEmpty()) DeleteFileAt(part);
  AfxMessageBox("Не удалось скопировать файл документа!", MB_OK);
  return false;
}

}  // namespace

bool EnterprisePaymentData::ImportDocFile(const CString& source, const CString& ext, CString* retired) {
  if (retired) retired->Empty();
  const CString name = DocBaseName() + "." + ext;
  if (!IsBareFileName(name) || !HasDocumentExtension(name)) {
    AfxMessageBox("Недопустимый тип файла документа!\n\nДопускаются файлы .doc, .docx, .odt, .rtf, .xls, .xlsx, .ods и .pdf.",
                  MB_OK);
    return false;
  }
  const CString folder = DocFolderOfKey(key);
  if (folder.IsEmpty()) return CopyFailed(CString());
  CreateFolder(_ex_data_patch);
  CreateFolder(folder);
  // The copy lands beside the target first, under a name of its own, so that a failed copy
  // leaves the former file in place and two imports never share it.
  const CString target = folder + name;
  const CString part = PlaceUnderFreeName([&](int n) { return NumberedName(target, n, ".part"); },
                                          [&](const CString& to) { return CopyFileTo(source, to, true); });
  if (part.IsEmpty()) return CopyFailed(part);
  const CString former = F;
  const FileStamp formerFile = own_file;
  CString aside;
  if (!RetireDocFile(&aside)) {
    DeleteFileAt(part);
    return false;
  }
  // A file another workstation put under the name meanwhile stays.
  if (!MoveFileNoReplace(part, target)) {
    // The former file goes back in its place, still named by F.
    PutBackDocFile(aside, former);
    F = former;
    own_file = formerFile;
    DeleteFileAt(part);
    if (!FileExists(target)) return CopyFailed(CString());
    AfxMessageBox(ChangedElsewhereText("Файл документа", target), MB_OK);
    return false;
  }
  F = name;
  KnowOwnFile();
  if (retired) *retired = aside;
  return true;
}

void EnterprisePaymentData::UndoImportDocFile(const CString& retired, const CString& formerName) {
  // The imported file goes while it is the one put there; the former one, set aside,
  // comes back under its name.
  DeleteFileAsRead(own_file);
  PutBackDocFile(retired, formerName);
  F = formerName;
  KnowOwnFile();
}

const CString& EnterprisePaymentData::Paragraph(int n) const {
  const CString* texts[] = {&N1, &N2, &N3, &N4, &N5, &N6, &N7};
  return *texts[n - 1];
}

int32_t EnterprisePaymentData::ParagraphSwitch(int n) const {
  const int32_t switches[] = {uN1, uN2, uN3, uN4, uN5, uN6, uN7};
  return switches[n - 1];
}
