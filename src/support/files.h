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

void initReader(ByteReader& r);
void freeReader(ByteReader& r);
// Loads path + suffix whole into r; 1 on success. Refuses a reader that holds data or has moved,
// an empty path and a tag of 5 or more characters.
int loadFile(ByteReader& r, const char* path, const char* suffix, const char* tag);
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

// Creates path + suffix for binary writing, deleting an existing file first; null on failure.
FILE* createReplacing(const char* path, const char* suffix);

// Writes a whole file so that it is never left half written: the bytes go to path + ".new" beside
// it, are flushed to disk and then renamed over path. 1 on success; on any failure the old file
// stays as it was. An existing path that is marked read-only is not replaced.
int writeFileReplacing(const char* path, const uint8_t* bytes, int length);
// Test hook, called between writing the new file and the rename; returning false stops the save
// there, as a crash would.
extern bool (*beforeReplaceRename)(const char* newPath);

// Reads up to and including the next line feed; 0 at end of stream or on an error.
int skipLine(FILE* stream);
// Reads one line without its line break into line; 0 at end of stream with nothing read.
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
// fopen through resolveResource for reading modes; writes always go where the name says.
FILE* openFile(const char* path, const char* mode);

}  // namespace support
