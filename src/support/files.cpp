/*
 * Reads files whole or as text streams, and saves them without exposing a half-written state.
 * loadFile, openTextList and the pure read modes of openFile pass through openForReading, which
 * takes plain files up to a size limit. loadFile puts the bytes into a ByteReader, whose cursor
 * the little-endian read functions share and move. writeFileReplacing fills a new file beside the
 * old one, flushes it, then renames it over the old name. The path lookup depends on resourceBase,
 * so setResourceBase has to run before any lookup that should reach beyond the working directory.
 */
#include "support/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

namespace support {

static std::string resourceBase;

static constexpr int kNewFileAttempts = 100;  // names tried for the new file of a save

void initReader(ByteReader& r) {
  r.data.reset();
  r.cursor = 0;
  r.length = 0;
}

void freeReader(ByteReader& r) { initReader(r); }

int loadBytes(ByteReader& r, const uint8_t* bytes, int length) {
  // A used reader must pass through freeReader before it is loaded again.
  if (r.data || r.cursor != 0 || length < 0) return 0;
  // At least one byte is allocated, so that an empty input also leaves data non-null, which is how
  // a loaded reader is told from an unloaded one.
  r.data.reset(new (std::nothrow) uint8_t[length > 0 ? length : 1]);
  if (!r.data) return 0;
  if (length > 0) std::memcpy(r.data.get(), bytes, static_cast<std::size_t>(length));
  r.length = length;
  r.cursor = 0;
  return 1;
}

int loadFile(ByteReader& r, const char* path, const char* suffix, const char* tag, long maxBytes, FileFault* fault) {
  FileFault ignored = FileFault::none;
  FileFault& why = fault ? *fault : ignored;
  why = FileFault::none;
  if (r.data || r.cursor != 0) return 0;
  if (path == nullptr || path[0] == 0) return 0;
  if (tag != nullptr && std::strlen(tag) >= 5) return 0;
  std::string name = path;
  if (suffix != nullptr) name += suffix;
  // Length and cursor are ints; capping the limit here keeps the cast of the file size below from
  // losing bits.
  if (maxBytes > INT_MAX) maxBytes = INT_MAX;
  FILE* f = openForReading(resolveResource(name.c_str()).c_str(), maxBytes, &why);
  if (!f) return 0;
  int result = 0;
  struct stat st;
  if (::fstat(::fileno(f), &st) == 0) {
    auto length = static_cast<int>(st.st_size);  // at most maxBytes: openForReading checked it
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[length > 0 ? length : 1]);
    // A short read counts as failure. The block is handed to r only once it is complete, so a
    // failed load leaves the reader empty and ready for another try.
    if (block && std::fread(block.get(), 1, static_cast<std::size_t>(length), f) ==
                     static_cast<std::size_t>(length)) {
      r.data = std::move(block);
      r.length = length;
      r.cursor = 0;
      result = 1;
    }
  }
  std::fclose(f);
  if (!result) why = FileFault::unreadable;
  return result;
}

static bool has(const ByteReader& r, int bytes) {
  // The count is subtracted from length rather than added to cursor, so nothing can overflow. With
  // length 3 and 4 bytes wanted the bound is -1, which no cursor meets.
  return r.data && r.cursor >= 0 && r.cursor <= r.length - bytes;
}

int readByte(ByteReader& r, int advance) {
  if (!has(r, 1)) return 0;
  int v = r.data[r.cursor];
  if (advance) r.cursor += 1;
  return v;
}

int readInt16(ByteReader& r, int advance) {
  if (!has(r, 2)) return 0;
  const uint8_t* p = r.data.get() + r.cursor;
  // The step through 16 bits brings back the sign: bytes FF FF give -1, and 00 80 give -32768.
  auto v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  if (advance) r.cursor += 2;
  return v;
}

uint32_t readUInt32(ByteReader& r, int advance) {
  if (!has(r, 4)) return 0;
  const uint8_t* p = r.data.get() + r.cursor;
  // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or more
  // would be shifted into the sign bit.
  uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  if (advance) r.cursor += 4;
  return v;
}

int32_t readInt32(ByteReader& r, int advance) { return static_cast<int32_t>(readUInt32(r, advance)); }

// count is at most 4, the size of the buffer. The lowest byte goes first: 0x1234 with count 2 is
// written as 34 12. A short write shows as a result below count.
static int writeBytes(uint32_t value, int count, FILE* file) {
  if (!file) return 0;
  uint8_t bytes[4];
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(count), file));
}

int writeByte(int value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 1, file); }
int writeInt16(int value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 2, file); }
int writeInt32(int32_t value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 4, file); }

// Makes name afresh for writing: fails when anything, a link included, stands under it.
static int createFresh(const std::string& name) {
  // O_EXCL makes a taken name fail with EEXIST, which createBeside relies on to move to its next
  // name.
  return ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// A file that is marked read-only is never replaced, even for a user (root) whom the bits do not stop.
static bool markedReadOnly(const struct stat& st, const char* name) {
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name, W_OK) != 0;
}

FILE* createReplacing(const char* path, const char* suffix) {
  if (path == nullptr || path[0] == 0) return nullptr;
  std::string name = path;
  if (suffix != nullptr) name += suffix;
  struct stat st;
  // lstat looks at the name itself, so a link is what gets checked and removed here, not the file
  // it points to.
  if (::lstat(name.c_str(), &st) == 0) {
    if (markedReadOnly(st, name.c_str()) || std::remove(name.c_str()) != 0) return nullptr;
  }
  int fd = createFresh(name);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "wb");
  // fdopen owns the descriptor only when it succeeds; otherwise it must be closed here or it
  // leaks.
  if (!f) ::close(fd);
  return f;
}

int skipLine(FILE* stream) {
  if (!stream) return 0;
  for (;;) {
    int c = std::fgetc(stream);
    if (c == EOF) return 0;
    if (c == '\n') return 1;
    if (c == '\r') {
      int next = std::fgetc(stream);
      if (next == '\n') return 1;
      if (next == EOF) return 0;
      // A lone carriage return is skipped together with the character after it.
    }
  }
}

int readTextLine(FILE* stream, std::string& line) {
  line.clear();
  if (!stream) return 0;
  // Tells an empty line (result 1, line empty) from the end of the stream (result 0). A last line
  // without a line feed still counts as a line.
  bool any = false;
  for (;;) {
    int c = std::fgetc(stream);
    if (c == EOF) break;
    any = true;
    if (c == '\n') break;
    // The line feed is tested first, so a line of exactly 16384 bytes passes; one more byte
    // refuses it. Skipping the rest lets the next call start on a fresh line.
    if (line.size() >= static_cast<std::size_t>(kMaxTextLineBytes)) {
      skipLine(stream);
      line.clear();
      return 0;
    }
    line.push_back(static_cast<char>(c));
  }
  if (!any) return 0;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 1;
}

int readTextInt(FILE* stream, int& value) {
  if (!stream) return 0;
  int c = std::fgetc(stream);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') c = std::fgetc(stream);
  bool negative = false;
  // A sign is consumed even when no digit follows: "-x" returns 0 with the stream at "x".
  if (c == '-' || c == '+') {
    negative = c == '-';
    c = std::fgetc(stream);
  }
  if (c < '0' || c > '9') {
    if (c != EOF) std::ungetc(c, stream);
    return 0;
  }
  long long v = 0;
  while (c >= '0' && c <= '9') {
    // Growth stops at eleven digits, far below the long long limit, but further digits are still
    // consumed so that they are not read as the next number. "99999999999" ends as INT_MAX through
    // the clamp below.
    if (v < 10000000000LL) v = v * 10 + (c - '0');
    c = std::fgetc(stream);
  }
  if (c != EOF) std::ungetc(c, stream);
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  if (v < INT_MIN) v = INT_MIN;
  value = static_cast<int>(v);
  return 1;
}

std::string trimBlanks(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = text.find_last_not_of(" \t");
  return text.substr(b, e - b + 1);
}

std::string intToText(int n) { return std::to_string(n); }

void setResourceBase(const std::string& directory) { resourceBase = directory; }

std::string resolveResource(const char* path) {
  std::string name = path ? path : "";
  bool isResource = name.rfind("res/", 0) == 0 || name.rfind("res\\", 0) == 0;
  if (!isResource || resourceBase.empty()) return name;
  // A name found in neither place comes back unchanged, so the later open fails on the name the
  // caller gave.
  if (::access(name.c_str(), F_OK) == 0) return name;
  std::string beside = resourceBase + "/" + name;
  if (::access(beside.c_str(), F_OK) == 0) return beside;
  return name;
}

FILE* openForReading(const char* path, long maxBytes, FileFault* fault) {
  FileFault ignored = FileFault::none;
  FileFault& why = fault ? *fault : ignored;
  why = FileFault::none;
  if (path == nullptr || path[0] == 0) {
    why = FileFault::missing;
    return nullptr;
  }
  // Without O_NONBLOCK the open of a pipe waits for a writer; it is refused below anyway.
  int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR means that a part of the path is a plain file, so the wanted file cannot exist
    // either.
    why = errno == ENOENT || errno == ENOTDIR ? FileFault::missing : FileFault::unreadable;
    return nullptr;
  }
  struct stat st;
  // O_NONBLOCK is needed only for the open. The last test of the chain below clears it, so the
  // caller gets an ordinary blocking stream. All tests use the open descriptor, so the file
  // checked is the file read even if the name changes meanwhile.
  int flags = -1;
  if (::fstat(fd, &st) != 0) why = FileFault::unreadable;
  else if (!S_ISREG(st.st_mode)) why = FileFault::notAFile;
  else if (st.st_size > maxBytes) why = FileFault::tooLarge;
  else if ((flags = ::fcntl(fd, F_GETFL)) == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
    why = FileFault::unreadable;
  FILE* f = why == FileFault::none ? ::fdopen(fd, "rb") : nullptr;
  // Reached after a refusal above or a failed fdopen; in both cases the descriptor still belongs
  // to this function.
  if (!f) {
    if (why == FileFault::none) why = FileFault::unreadable;
    ::close(fd);
  }
  return f;
}

FILE* openFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  // "r" and "rb" take the guarded path; "r+" can write, so it goes to fopen with the name as
  // given.
  if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr)
    return openForReading(resolveResource(path).c_str(), kMaxFileBytes);
  return std::fopen(path, mode);
}

FILE* openTextList(const char* path) {
  if (path == nullptr) return nullptr;
  return openForReading(resolveResource(path).c_str(), kMaxTextFileBytes);
}

bool (*beforeReplaceRename)(const char* newPath) = nullptr;

// Beside path: "path.new-PID-N" for the first N whose name is free; -1 when none could be made.
static int createBeside(const char* path, std::string& newPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < kNewFileAttempts; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".new-%ld-%u", static_cast<long>(::getpid()), counter++);
    newPath = std::string(path) + suffix;
    int fd = createFresh(newPath);
    // Only a taken name is worth another try; any other error ends the search at once with -1.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Flushes the folder that holds path, so that a rename in it is on disk too.
static void syncFolderOf(const char* path) {
  std::string folder = path;
  std::size_t slash = folder.find_last_of('/');
  // "a/b.txt" gives "a", "/b.txt" gives "/", and "b.txt" gives ".".
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

static bool writeAll(int fd, const uint8_t* bytes, int length) {
  for (int done = 0; done < length;) {
    // write may take only part of the bytes, so the loop goes on from done. A result of 0 counts
    // as failure, which keeps the loop from spinning forever.
    ssize_t n = ::write(fd, bytes + done, static_cast<std::size_t>(length - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<int>(n);
  }
  return true;
}

int writeFileReplacing(const char* path, const uint8_t* bytes, int length) {
  if (path == nullptr || path[0] == 0 || length < 0 || (bytes == nullptr && length > 0)) return 0;
  struct stat st;
  if (::stat(path, &st) == 0 && markedReadOnly(st, path)) return 0;
  std::string newPath;
  int fd = createBeside(path, newPath);
  if (fd < 0) return 0;
  bool written = writeAll(fd, bytes, length);
  // The call stands before the && so that it runs even after a failed write; the same order below
  // makes sure the descriptor is closed.
  written = ::fsync(fd) == 0 && written;  // on disk before the name points at it
  written = ::close(fd) == 0 && written;
  if (!written) {
    ::unlink(newPath.c_str());
    return 0;
  }
  // A stop by the hook leaves the new file lying beside the old one, unlike the failures around
  // it, which unlink it.
  if (beforeReplaceRename && !beforeReplaceRename(newPath.c_str())) return 0;
  // Both names are in one folder, so the rename replaces the old file in a single step: a reader
  // finds either the old content or the new.
  if (std::rename(newPath.c_str(), path) != 0) {
    ::unlink(newPath.c_str());
    return 0;
  }
  syncFolderOf(path);
  return 1;
}

}  // namespace support
