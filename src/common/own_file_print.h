#pragma once
// The first print of a document that keeps its own file: the print takes the file's name
// by an empty file (WriteNewFile(path, "")) that the office then saves over, and holds
// the name's lock (F + "_lock") while it does, so that the lock tells whether the print
// is still running. An empty file whose lock no one holds is what a print left that
// ended before the office saved (killed, or its workstation gone for the lock's lease):
// it is printed anew, never opened as the document.

#include "common/file_lock.h"
#include "platform/text/cstring.h"

class OwnFilePrint {
 public:
  enum class Start {
    open,     // the document's file is there: it is opened, not printed
    print,    // printed and saved under the name, which this print now holds
    show,     // printed and shown only: the name could not be taken
    elsewhere // another print is making the file now (said)
  };
  // What the print of the document whose own file is at path does.
  Start Take(const CString& path);
  // After the office saved (or failed to): whether the file holds what was saved; one left
  // empty is removed (KeptWhenSaved). The name's lock is released.
  bool Saved();

 private:
  CString path_;
  FileLock lock_;
};
