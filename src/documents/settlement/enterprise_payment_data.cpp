/*
 * Resets a settlement document record, derives the name and folder of its office file, and reads
 * that file back to stamp it. The folder comes from the payer key alone; the name is either the
 * stored F or one built from the record's fields. A refused key gives an empty path, which callers
 * must test before using it. Each record creates its own Word session on first request.
 */
#include "documents/settlement/enterprise_payment_data.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/global_state.h"
#include "common/path_keys.h"
#include "common/shared_file.h"
#include "documents/settlement/doc_types.h"
#include "office/word_session.h"
#include "platform/sys/file_system.h"
#include "platform/sys/name_below.h"
#include "platform/ui_services.h"

WordSessionHolder::WordSessionHolder() = default;
WordSessionHolder::WordSessionHolder(const WordSessionHolder&) {}
WordSessionHolder& WordSessionHolder::operator=(const WordSessionHolder& other) {
  // Assignment drops the session the target held and takes nothing from the source; assigning a
  // holder to itself keeps the session.
  if (this != &other) reset();
  return *this;
}
// Defined here because the header only forward-declares WordSession, and unique_ptr needs the
// complete type to delete it.
WordSessionHolder::~WordSessionHolder() = default;

WordSession& WordSessionHolder::get() {
  if (!session_) session_ = std::make_unique<WordSession>();
  return *session_;
}

void WordSessionHolder::reset() { session_.reset(); }

// The constructor calls this too, so a new field must be added here or a reused record carries its
// old value over.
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
  // The dialog is only forgotten, not destroyed: the record does not own it.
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
  // For key "123", I 12, D 5 March 2024, T 3 and P 0 the name is "123_12_050324_3_0".
  name.Format("%s_%ld_%s_%d_%ld", key.GetString(), static_cast<long>(I), D.Format("%d%m%y").GetString(), T,
              static_cast<long>(P));
  return name;
}

bool HasDocumentExtension(const CString& name) {
  CString lower = name;
  lower.MakeLower();
  for (const char* ext : {".doc", ".docx", ".odt", ".rtf", ".xls", ".xlsx", ".ods", ".pdf"}) {
    const int length = static_cast<int>(strlen(ext));
    // The length must be greater, so a name that is nothing but ".doc" does not count.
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
  // An empty folder is returned as it is; adding the name to it would give a path relative to the
  // working directory.
  return folder.IsEmpty() ? folder : folder + DocFileName();
}

FileStamp EnterprisePaymentData::OwnFileNow() const {
  const CString folder = DocFolderOfKey(key);
  std::string bytes;
  // A name that would lead out of the folder names no file of the document, nor does a
  // link, which is never read through.
  const std::optional<NameBelow> own = IsBareFileName(F) && !folder.IsEmpty() ? NameBelow::Bare(folder, F) : std::nullopt;
  if (!own || !ReadWholeFile(*own, bytes)) return FileStamp();
  return StampOf(folder + F, bytes);
}

bool EnterprisePaymentData::ImportedOwnFile(const CString& source, const CString& ext, CString& name,
                                            std::string& bytes) const {
  // Set before the checks, so name means something only when the method returns true. ext comes
  // without its dot.
  name = DocBaseName() + "." + ext;
  if (!IsBareFileName(name) || !HasDocumentExtension(name)) {
    AfxMessageBox("Недопустимый тип файла документа!\n\nДопускаются файлы .doc, .docx, .odt, .rtf, .xls, .xlsx, .ods и .pdf.",
                  MB_OK);
    return false;
  }
  // The file is only read into bytes here; nothing is written to disk.
  if (DocFolderOfKey(key).IsEmpty() || !ReadWholeFile(source, bytes)) {
    AfxMessageBox("Не удалось скопировать файл документа!", MB_OK);
    return false;
  }
  return true;
}

const CString& EnterprisePaymentData::Paragraph(int n) const {
  const CString* texts[] = {&N1, &N2, &N3, &N4, &N5, &N6, &N7};
  // n must be 1 to 7, as it is not checked. The reference is to the record's own member, not to
  // the local array, so it stays valid as long as the record.
  return *texts[n - 1];
}

int32_t EnterprisePaymentData::ParagraphSwitch(int n) const {
  const int32_t switches[] = {uN1, uN2, uN3, uN4, uN5, uN6, uN7};
  return switches[n - 1];
}
