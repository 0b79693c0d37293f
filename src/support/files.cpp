#include "support/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <new>

namespace support {

static std::string resourceBase;

void initReader(ByteReader& r) {
  r.data.reset();
  r.cursor = 0;
  r.length = 0;
}

void freeReader(ByteReader& r) { initReader(r); }

int loadBytes(ByteReader& r, const uint8_t* bytes, int length) {
  if (r.data || r.cursor != 0 || length < 0) return 0;
  r.data.reset(new (std::nothrow) uint8_t[length > 0 ? length : 1]);
  if (!r.data) return 0;
  if (length > 0) std::memcpy(r.data.get(), bytes, static_cast<std::size_t>(length));
  r.length = length;
  r.cursor = 0;
  return 1;
}

int loadFile(ByteReader& r, const char* path, const char* suffix, const char* tag) {
  if (r.data || r.cursor != 0) return 0;
  if (path == nullptr || path[0] == 0) return 0;
  if (tag != nullptr && std::strlen(tag) >= 5) return 0;
  std::string name = path;
  if (suffix != nullptr) name += suffix;
  FILE* f = openFile(name.c_str(), "rb");
  if (!f) return 0;
  int result = 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size >= 0 && size <= INT_MAX && std::fseek(f, 0, SEEK_SET) == 0) {
    auto length = static_cast<int>(size);
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[length > 0 ? length : 1]);
    if (block && std::fread(block.get(), 1, static_cast<std::size_t>(length), f) ==
                     static_cast<std::size_t>(length)) {
      r.data = std::move(block);
      r.length = length;
      r.cursor = 0;
      result = 1;
    }
  }
  std::fclose(f);
  return result;
}

static bool has(const ByteReader& r, int bytes) {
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
  auto v = static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  if (advance) r.cursor += 2;
  return v;
}

uint32_t readUInt32(ByteReader& r, int advance) {
  if (!has(r, 4)) return 0;
  const uint8_t* p = r.data.get() + r.cursor;
  uint32_t v = static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
               (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  if (advance) r.cursor += 4;
  return v;
}

int32_t readInt32(ByteReader& r, int advance) { return static_cast<int32_t>(readUInt32(r, advance)); }

static int writeBytes(uint32_t value, int count, FILE* file) {
  if (!file) return 0;
  uint8_t bytes[4];
  for (int i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(count), file));
}

int writeByte(int value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 1, file); }
int writeInt16(int value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 2, file); }
int writeInt32(int32_t value, FILE* file) { return writeBytes(static_cast<uint32_t>(value), 4, file); }

FILE* createReplacing(const char* path, const char* suffix) {
  if (path == nullptr || path[0] == 0) return nullptr;
  std::string name = path;
  if (suffix != nullptr) name += suffix;
  struct stat st;
  if (::stat(name.c_str(), &st) == 0) {
    // A file marked read-only is never replaced, even for a user (root) whom the bits do not stop.
    bool readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(name.c_str(), W_OK) != 0;
    if (readOnly || std::remove(name.c_str()) != 0) return nullptr;
  }
  return std::fopen(name.c_str(), "wb");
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
  bool any = false;
  for (;;) {
    int c = std::fgetc(stream);
    if (c == EOF) return any ? 1 : 0;
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 1;
}

int readTextInt(FILE* stream, int& value) {
  if (!stream) return 0;
  int c = std::fgetc(stream);
  while (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') c = std::fgetc(stream);
  bool negative = false;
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
  if (::access(name.c_str(), F_OK) == 0) return name;
  std::string beside = resourceBase + "/" + name;
  if (::access(beside.c_str(), F_OK) == 0) return beside;
  return name;
}

FILE* openFile(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) return nullptr;
  if (mode[0] == 'r' && std::strchr(mode, '+') == nullptr) return std::fopen(resolveResource(path).c_str(), mode);
  return std::fopen(path, mode);
}

bool (*beforeReplaceRename)(const char* newPath) = nullptr;

int writeFileReplacing(const char* path, const uint8_t* bytes, int length) {
  if (path == nullptr || path[0] == 0 || length < 0 || (bytes == nullptr && length > 0)) return 0;
  struct stat st;
  if (::stat(path, &st) == 0) {
    bool readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path, W_OK) != 0;
    if (readOnly) return 0;
  }
  std::string newPath = std::string(path) + ".new";
  FILE* file = std::fopen(newPath.c_str(), "wb");
  if (!file) return 0;
  bool written = std::fwrite(bytes, 1, static_cast<std::size_t>(length), file) == static_cast<std::size_t>(length);
  written = std::fflush(file) == 0 && written;
  written = ::fsync(::fileno(file)) == 0 && written;  // on disk before the name points at it
  written = std::fclose(file) == 0 && written;
  if (!written) {
    std::remove(newPath.c_str());
    return 0;
  }
  if (beforeReplaceRename && !beforeReplaceRename(newPath.c_str())) return 0;
  if (std::rename(newPath.c_str(), path) != 0) {
    std::remove(newPath.c_str());
    return 0;
  }
  return 1;
}

}  // namespace support
