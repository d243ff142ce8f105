#pragma once
// The floor of the benchmarks that read and write data files: a file's bytes parsed in
// place, a bare parse of a file read into the room its thread kept from the file before,
// alone or of each file on as many threads as the program's walks take, and a document's
// text as the program's data files hold it.

#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "floor_io.h"

// The file read into bytes and parsed there; the run stops when it cannot be.
inline void FloorParse(const std::string& path, FloorBytes& bytes, pugi::xml_document& doc) {
  if (!FloorRead(path, bytes) ||
      !doc.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8))
    std::abort();
}

inline void BareParse(const std::string& path) {
  thread_local FloorBytes bytes;
  pugi::xml_document doc;
  FloorParse(path, bytes, doc);
  benchmark::DoNotOptimize(doc.first_child());
}

// The document's text as the program's data files hold it: the cp1251 declaration, then
// one element a line.
inline void FloorXmlText(const pugi::xml_document& doc, std::string& out) {
  struct Writer : pugi::xml_writer {
    std::string& text;
    explicit Writer(std::string& to) : text(to) {}
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
  } writer(out);
  out = "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n";
  doc.save(writer, "", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
}

inline void ThreadedBareParse(const std::vector<std::string>& paths) {
  FloorOnThreads(paths.size(), [&](size_t i) { BareParse(paths[i]); }, FloorWalkThreads());
}
