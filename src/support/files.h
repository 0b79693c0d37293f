// Byte streams and files: a read cursor over a whole file, binary writers, text-stream helpers,
// and the lookup of resource files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace support {

// A whole file in memory with a read cursor. All values are little-endian, unaligned.
struct ByteReader {
  std::unique_ptr<uint8_t[]> data;  // null until a file is loaded
  int cursor = 0;
  int length = 0;
};

// Files the game reads are a few KB (text lists) to a few MB (pictures); anything far larger is
// taken as broken and refused before a byte of it is read.
inline constexpr long kMaxFileBytes = 64L * 1024 * 1024;
inline constexpr long kMaxTextFileBytes = 1024L * 1024;
inline constexpr int kMaxTextLineBytes = 16 * 1024;

// Why a file could not be opened or read.
enum class FileFault {
  none,
  missing,     // no such file (or a folder on its path is missing)
  notAFile,    // a folder, pipe, device or socket: taken as missing, never waited on
  tooLarge,    // larger than the reader takes: broken
  unreadable,  // it is there but cannot be read (permissions, an I/O error)
};

void initReader(ByteReader& r);
void freeReader(ByteReader& r);
// Loads path + suffix whole into r; 1 on success. Refuses a reader that holds data or has moved,
// an empty path, a tag of 5 or more characters, and a file that is not a plain file or is larger
// than maxBytes. fault, when given, tells why it failed.
int loadFile(ByteReader& r, const char* path, const char* suffix, const char* tag, long maxBytes = kMaxFileBytes,
             FileFault* fault = nullptr);
// Same, from bytes already in memory (used by the fuzzers and tests).
int loadBytes(ByteReader& r, const uint8_t* bytes, int length);

// The value at the cursor; advance != 0 moves past it. 0 and no move when too few bytes remain.
int readByte(ByteReader& r, int advance);
int readInt16(ByteReader& r, int advance);
int32_t readInt32(ByteReader& r, int advance);
uint32_t readUInt32(ByteReader& r, int advance);

// Each writes its value little-endian and returns the bytes written; nothing when file is null.
int writeByte(int value, FILE* file);
int writeInt16(int value, FILE* file);
int writeInt32(int32_t value, FILE* file);

// Creates path + suffix for binary writing, deleting an existing file first; null on failure. The
// new file is made afresh: a link planted under the name is never followed.
FILE* createReplacing(const char* path, const char* suffix);

// Writes a whole file so that it is never left half written: the bytes go to a new file of a
// unique name beside it (made afresh, so no planted link is followed), are flushed to disk and
// then renamed over path, and the folder is flushed too. 1 on success; on any failure the old
// file stays as it was. An existing path that is marked read-only is not replaced.
int writeFileReplacing(const char* path, const uint8_t* bytes, int length);
// Test hook, called between writing the new file and the rename; returning false stops the save
// there, as a crash would.
extern bool (*beforeReplaceRename)(const char* newPath);

// Reads up to and including the next line feed; 0 at end of stream or on an error.
int skipLine(FILE* stream);
// Reads one line without its line break into line; 0 at end of stream with nothing read, and 0
// for a line longer than kMaxTextLineBytes (broken: the rest of it is skipped, line is empty).
int readTextLine(FILE* stream, std::string& line);
// Reads a decimal integer after optional blanks and line breaks, clamped to the int range;
// 1 when digits were read, 0 otherwise (the stream stays at the first character not taken).
int readTextInt(FILE* stream, int& value);
std::string trimBlanks(const std::string& text);
std::string intToText(int n);

// Relative "res/..." names are looked up in the working directory first, then beside the
// executable (the base set at start-up). Other names are used as they are.
void setResourceBase(const std::string& directory);
std::string resolveResource(const char* path);
// Opens a file for reading without ever waiting on it: the open does not block, and anything but
// a plain file (a folder, a pipe, a device) is refused. So is a file larger than maxBytes. The
// path is used as it is. fault, when given, tells why it failed.
FILE* openForReading(const char* path, long maxBytes, FileFault* fault = nullptr);
// fopen through resolveResource for reading modes (through openForReading, up to kMaxFileBytes);
// writes always go where the name says.
FILE* openFile(const char* path, const char* mode);
// A text list of the game (through resolveResource): as openFile, up to kMaxTextFileBytes.
FILE* openTextList(const char* path);

}  // namespace support
