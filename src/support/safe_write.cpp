// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/safe_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace support {

// Tries a few names: another process (or an old crash) may hold one.
static constexpr int kTemporaryNameTries = 16;

bool makeFolders(const std::string& path, unsigned mode) {
  if (path.empty()) return false;
  for (std::size_t i = 1; i <= path.size(); ++i) {
    // Each prefix that ends before a slash or at the end is made in turn: "a/b/c" makes "a",
    // "a/b", "a/b/c". Starting at 1 keeps the leading slash of an absolute path from giving an
    // empty name.
    if (i != path.size() && path[i] != '/') continue;
    std::string part = path.substr(0, i);
    if (::mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
  }
  // mkdir also reports EEXIST for a plain file of that name, so the end result is checked to be a
  // folder.
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

static bool fail(std::string* errorOut, const char* step) {
  // Reads errno, so no call that may change it can stand between the failing step and this one.
  if (errorOut) *errorOut = std::string(step) + ": " + std::strerror(errno);
  return false;
}

static bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool writeFileSafely(const std::string& path, const std::string& bytes, std::string* errorOut) {
  if (path.empty()) {
    errno = EINVAL;
    return fail(errorOut, "no file name");
  }
  std::string target = path;
  struct stat st;
  // A link is resolved first, so that the rename replaces the file it points to and the link
  // survives. A link to nothing fails here.
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char resolved[PATH_MAX];
    if (!::realpath(path.c_str(), resolved)) return fail(errorOut, "following the link");
    target = resolved;
  }
  static unsigned counter = 0;
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < kTemporaryNameTries && fd < 0; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".tmp-%ld-%u", static_cast<long>(::getpid()), counter++);
    // The new file sits in the target's own folder, because a rename cannot cross file systems.
    temporary = target + suffix;
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return fail(errorOut, "creating the new file");
  }
  if (fd < 0) return fail(errorOut, "finding a free name for the new file");
  bool written = writeAll(fd, bytes);
  written = written && ::fsync(fd) == 0;  // on disk before the name points at it
  int savedErrno = errno;
  // close runs in every case to release the descriptor, but its error is kept only if writing went
  // well, so the first failure is the one reported.
  if (::close(fd) != 0 && written) {
    written = false;
    savedErrno = errno;
  }
  if (!written) {
    ::unlink(temporary.c_str());
    // unlink may have changed errno, which fail turns into the message.
    errno = savedErrno;
    return fail(errorOut, "writing the new file");
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    savedErrno = errno;
    ::unlink(temporary.c_str());
    errno = savedErrno;
    return fail(errorOut, "renaming the new file over the old one");
  }
  // The rename itself reaches the disk with the folder.
  int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Flushing the folder is best effort: the new content is already in place under its name, so a
  // failure here does not change the result.
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return true;
}

}  // namespace support
