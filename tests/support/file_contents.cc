/*
 * Gathers a whole file in memory, and for gzip drops everything read once the stream proves bad.
 */
#include "file_contents.h"

#include <zlib.h>

#include <fstream>
#include <sstream>

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string gunzip_file(const std::string& path) {
  gzFile in = gzopen(path.c_str(), "rb");
  if (!in) return "";
  std::string text;
  char buffer[4096];
  int n;
  while ((n = gzread(in, buffer, sizeof buffer)) > 0)
    text.append(buffer, size_t(n));
  bool whole = n == 0 && !gzdirect(in);  // not read as plain text
  // gzclose fails when the last read ended inside a gzip stream, which marks a truncated file.
  if (gzclose(in) != Z_OK) whole = false;
  return whole ? text : "";
}
