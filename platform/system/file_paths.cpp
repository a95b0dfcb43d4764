/*
 * Maps path text between the Windows form (Windows-1252 bytes, "\" separators) and native UTF-8
 * paths with "/" separators. Paths to read go through FoundInAnyCase: when the exact path is
 * missing, each missing part is swapped for a folder entry with the same case-folded name.
 * Absolute serves both Windows text and system paths; only the conversion of the current folder
 * differs. Paths to write, and SystemFileExistsAsNamed, skip the lookup so the name stays as
 * given. Filesystem errors come back through error_code and leave the input path.
 */
#include "platform/system/file_paths.h"

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text/win1252.h"

namespace platform {
namespace {

// A leading slash of either kind, or a colon anywhere (as in "C:"), counts as absolute;
// "reports\a.qnf" does not.
bool IsAbsoluteWindowsText(std::string_view path) {
  if (path.empty()) return false;
  return path.front() == '\\' || path.front() == '/' || path.find(':') != std::string_view::npos;
}

std::string WithBackslashes(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

// A relative path is taken from the current folder, given in the path's
// own text form.
std::string Absolute(std::string_view path, std::string (*currentFolderText)(const std::string& native)) {
  // Empty or already absolute text only has its separators turned.
  if (path.empty() || IsAbsoluteWindowsText(path)) return WithBackslashes(std::string(path));
  std::error_code error;
  const std::filesystem::path current = std::filesystem::current_path(error);
  // With no current folder, the relative path comes back as given, only with its separators
  // turned.
  if (error) return WithBackslashes(std::string(path));
  std::string folder = WithBackslashes(currentFolderText(current.string()));
  // A root "/" becomes "\" and gets no second separator; "/home/a" becomes "\home\a\", so "r.qnf"
  // gives "\home\a\r.qnf".
  if (folder.empty() || folder.back() != '\\') folder.push_back('\\');
  return folder + WithBackslashes(std::string(path));
}

std::string Unchanged(const std::string& native) { return native; }
// The current folder arrives as UTF-8; for Windows text, letters the code page lacks become '?'.
std::string AsWin1252(const std::string& native) { return Utf8ToWin1252(native); }

// Compared as Windows compares names: by letters of any script, not bytes.
QString Folded(const std::string& name) { return QString::fromStdString(name).toCaseFolded(); }

// The entry of the folder that is the name in another case; one listing,
// the first in byte order so that the choice never depends on the listing.
std::optional<std::string> EntryInAnyCase(const std::string& folder, const std::string& name) {
  const QString wanted = Folded(name);
  std::optional<std::string> first;
  std::error_code error;
  // An error opening or advancing the listing ends the loop, keeping any match found so far.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string entryName = entry->path().filename().string();
    // Keeps the byte-smallest match: "Image.bmp" wins over "image.bmp" because 'I' < 'i'.
    if ((!first || entryName < *first) && Folded(entryName) == wanted) first = std::move(entryName);
  }
  return first;
}

// Part by part, each as named when it is there; otherwise the mapped path.
std::string FoundInAnyCase(const std::string& native) {
  std::error_code error;
  // An exact hit is returned without listing any folder.
  if (native.empty() || std::filesystem::exists(native, error)) return native;
  // An absolute path keeps its leading "/"; a relative one starts empty and its first folder is
  // listed as ".".
  std::string found = native.starts_with('/') ? "/" : "";
  // With /tmp/images/a.bmp present, "/tmp/IMAGES/a.BMP" gives "/tmp/" then "/tmp/images/" then
  // "/tmp/images/a.bmp".
  for (size_t start = found.size(); start < native.size();) {
    const size_t end = std::min(native.find('/', start), native.size());
    const std::string part = native.substr(start, end - start);
    // After the last part, end equals the size, so start passes the end and the loop stops.
    start = end + 1;
    if (!part.empty()) {
      // "." and ".." are kept as written, and so is a part that exists in its exact case.
      if (part != "." && part != ".." && !std::filesystem::exists(found + part, error)) {
        const std::optional<std::string> entry = EntryInAnyCase(found.empty() ? "." : found, part);
        // One part not found in any case gives back the whole mapped path unchanged.
        if (!entry) return native;
        found += *entry;
      } else {
        found += part;
      }
    }
    // Separators are copied as they stand, including doubled and trailing ones.
    if (end < native.size()) found += '/';
  }
  return found;
}

bool IsRegularFile(const std::string& native) {
  std::error_code error;
  return std::filesystem::is_regular_file(native, error);
}

}  // namespace

// Converting first means the swap runs on UTF-8, whose multi-byte sequences never contain a "\"
// byte.
std::string NativePath(std::string_view windowsText) {
  std::string native = Win1252ToUtf8(windowsText);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string NativePathToRead(std::string_view windowsText) { return FoundInAnyCase(NativePath(windowsText)); }

std::string AbsoluteWindowsPath(std::string_view hostPath) { return Absolute(hostPath, AsWin1252); }

bool FileExists(std::string_view windowsText) {
  return !windowsText.empty() && IsRegularFile(NativePathToRead(windowsText));
}

// No conversion: the bytes stay Windows-1252.
std::string ShownPath(std::string_view windowsText) {
  std::string shown(windowsText);
  std::replace(shown.begin(), shown.end(), '\\', '/');
  return shown;
}

// No code-page conversion, so letters outside Windows-1252 survive.
std::string NativeOfSystemPath(std::string_view systemPath) {
  std::string native(systemPath);
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string AbsoluteSystemPath(std::string_view path) { return Absolute(path, Unchanged); }

std::string SystemPathToRead(std::string_view systemPath) { return FoundInAnyCase(NativeOfSystemPath(systemPath)); }

bool SystemFileExistsAsNamed(std::string_view systemPath) {
  return !systemPath.empty() && IsRegularFile(NativeOfSystemPath(systemPath));
}

bool SystemFileExists(std::string_view systemPath) {
  return !systemPath.empty() && IsRegularFile(SystemPathToRead(systemPath));
}

bool SystemEntryExists(std::string_view systemPath) {
  std::error_code error;
  // symlink_status does not follow a link, so a link to nothing still counts.
  return !systemPath.empty() &&
         std::filesystem::exists(std::filesystem::symlink_status(NativeOfSystemPath(systemPath), error));
}

std::string SystemPathOf(std::string_view windowsText) { return Win1252ToUtf8(windowsText); }

std::optional<std::string> WindowsTextOf(std::string_view systemPath) { return Utf8ToWin1252Exactly(systemPath); }

}  // namespace platform
