/*
 * Reads or writes a whole file by system path. Writing goes through ReplaceFileContents with the
 * name exactly as given. Reading resolves the name case-insensitively through SystemPathToRead and
 * reads in binary mode. An empty path fails both ways.
 */
#include "platform/system/whole_file.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/ini/file_replacement.h"
#include "platform/system/file_paths.h"

namespace platform {
namespace {

// The deleter closes the file on every return path of ReadWholeFile.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

bool WriteWholeFile(const std::string& systemPath, std::string_view bytes) {
  return !systemPath.empty() && ReplaceFileContents(NativeOfSystemPath(systemPath), bytes);
}

bool ReadWholeFile(const std::string& systemPath, std::string& bytes) {
  if (systemPath.empty()) return false;
  FileHandle file(std::fopen(SystemPathToRead(systemPath).c_str(), "rb"));
  if (!file) return false;
  std::string content;
  char buffer[8192];
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) content.append(buffer, count);
  // A read error leaves the caller's bytes untouched; only a complete read replaces them.
  if (std::ferror(file.get()) != 0) return false;
  bytes = std::move(content);
  return true;
}

}  // namespace platform
