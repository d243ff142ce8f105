// Showing a saved document: the desktop's opener gets it; when none is there or it fails,
// the user is told where the document was saved. Shown documents take their forms' names.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "platform/office/document_viewer.h"
#include "platform/text/cp1251.h"
#include "test_support.h"

namespace {

// PATH holds only the folder while the object lives.
class OnlyPath {
 public:
  explicit OnlyPath(const std::string& folder) : kept_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", folder.c_str(), 1);
  }
  ~OnlyPath() { setenv("PATH", kept_.c_str(), 1); }

 private:
  std::string kept_;
};

void WriteOpener(const TempDir& dir, int exitCode) {
  const std::string path = dir.file("xdg-open");
  WriteBytes(path, "#!/bin/sh\nexit " + std::to_string(exitCode) + "\n");
  chmod(path.c_str(), 0755);
}

TEST(DocumentViewer, TheUserLearnsWhereTheDocumentIsWhenNoOpenerWorks) {
  TempDir bin, shown;
  const std::string document = shown.path() + cp1251::ToUtf8("Расчет.doc");  // native, UTF-8
  const std::string told = "Документ сохранен: " + shown.path() + "Расчет.doc";
  const struct {
    int opener;  // its exit code; -1 for no opener
    bool tells;
  } cases[] = {{-1, true}, {3, true}, {0, false}};
  for (const auto& c : cases) {
    std::remove(bin.file("xdg-open").c_str());
    if (c.opener >= 0) WriteOpener(bin, c.opener);
    MessageRecorder boxes;
    {
      OnlyPath path(bin.path());
      OpenShownDocument(document.c_str());
    }
    EXPECT_EQ(boxes.texts, c.tells ? std::vector<std::string>{told} : std::vector<std::string>{}) << c.opener;
  }
}

TEST(DocumentViewer, AShownDocumentTakesTheNameOfItsFormOnce) {
  TempDir shown;
  SetShownDocumentFolder(shown.path().c_str());
  NameNextShownDocument("Расчет платы 2024 1кв");
  EXPECT_EQ(ShownDocumentPath("vorun", "doc"), shown.path() + cp1251::ToUtf8("Расчет платы 2024 1кв.doc"));
  EXPECT_EQ(ShownDocumentPath("vorun", "doc"), shown.file("vorun.doc"));
  NameNextShownDocument("Отходы 1/2");  // one file's name, whatever the form's
  EXPECT_EQ(ShownDocumentPath("vorun", "doc"), shown.path() + cp1251::ToUtf8("Отходы 1 2.doc"));
  EXPECT_EQ(ShownDocumentPath("../Отчет\\1", "xlsx"), shown.path() + cp1251::ToUtf8(".. Отчет 1.xlsx"))
      << "a title made of data stays in the folder too";
  SetShownDocumentFolder("");
}

}  // namespace
