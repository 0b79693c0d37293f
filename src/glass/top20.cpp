// The Top-20 tables: the default table, the file format, loading and saving, placing, the live
// view, the row texts, the reset and the dump records.
#include "glass/top20.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "support/files.h"
#include "support/log.h"
#include "support/random.h"
#include "support/text.h"

namespace glass {

// The file's constants. Every stored table depends on them: never change them.
//  - A name byte below 33 is stored as a pair whose first byte is below kNameThreshold; any other
//    byte b as (c + kNameAddend, b - c - kNameAddend) with c in b/4 .. b/2, so that its first
//    byte is at least 33/4 + 100 = 108 and at most 127 + 100 = 227, never below the threshold.
//  - The score of place p is stored plus kScoreAddendLast - (20 - p) * kScoreAddendStep.
//  - The mask byte added to the small counters is drawn from kMaskByteLow .. kMaskByteHigh.
constexpr int kFileVersion = 1;
constexpr int kFileTag = 977676;
constexpr int kNameThreshold = 100;
constexpr int kNameAddend = 100;
constexpr int kScoreAddendLast = 7340000;
constexpr int kScoreAddendStep = 13579;
constexpr int kMaskByteLow = 7;
constexpr int kMaskByteHigh = 199;
constexpr int kEntryBlockBytes = 63;
constexpr int kFillerLow = 1;
constexpr int kFillerHigh = 6;
constexpr const char* kBackupSuffix = "_bak";
constexpr const char* kLiveName = "> игрок"_cp;

Top20State top20;

static_assert(8 + kTop20Rows * kEntryBlockBytes + 12 == kTop20FileBytes);

void initTop20() {
  top20 = Top20State{};
  top20.lastName = "Кварп"_cp;
  defaultTable(top20.storedTable);
  formatRowTexts(top20.storedTable);
}

std::string tableFileName(int variant) {
  char name[32];
  std::snprintf(name, sizeof name, "rovkav4-%04d", variant * 201);
  return name;
}

std::string tableFileName() { return tableFileName(top20.variant); }

void chooseTableVariant(int variant) {
  if (variant < 1 || variant > 7) variant = 1;
  if (variant != top20.variant) top20.resetDone = 0;
  top20.variant = variant;
}

// Copies text into an entry's name, cut to 12 bytes and padded with spaces.
static void setName(Top20Entry& entry, const std::string& text) {
  std::size_t n = text.size() < kTop20NameBytes ? text.size() : kTop20NameBytes;
  std::memset(entry.name, ' ', kTop20NameBytes);
  std::memcpy(entry.name, text.data(), n);
  entry.name[kTop20NameBytes] = 0;
}

static void stampToday(Top20Entry& entry) { platform::localDate(entry.day, entry.month, entry.year); }

void defaultTable(Top20Entry table[kTop20Rows]) {
  for (int k = 1; k <= kTop20Rows; ++k) {
    Top20Entry& e = table[k - 1];
    e = Top20Entry{};
    setName(e, "---");
    e.score = 950 - 10 * k;
    e.timeMs = kDefaultTimeMs;
    stampToday(e);
  }
}

static int scoreAddend(int place) { return kScoreAddendLast - (kTop20Rows - place) * kScoreAddendStep; }

// Little-endian writers into the file image.
static void put8(std::string& out, int v) { out.push_back(static_cast<char>(v & 0xFF)); }
static void put16(std::string& out, int v) {
  put8(out, v);
  put8(out, v >> 8);
}
static void put32(std::string& out, int v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) put8(out, static_cast<int>(u >> (8 * i)));
}

static void putHistogram(std::string& out, const int* h) {
  put16(out, h[0]);
  put16(out, h[1]);
  for (int i = 2; i < kTop20Buckets; ++i) put8(out, h[i]);
}

static void putEntry(std::string& out, const Top20Entry& e, int place) {
  for (int i = 0; i < kTop20NameBytes; ++i) {
    int b = static_cast<unsigned char>(e.name[i]);
    if (b < 33) {
      put8(out, support::randomInRange(0, kNameThreshold - 1));
      put8(out, support::randomInRange(0, 255));
    } else {
      int c = support::randomInRange(b / 4, b / 2);
      put8(out, c + kNameAddend);
      put8(out, b - c - kNameAddend);
    }
  }
  put32(out, static_cast<int>(static_cast<uint32_t>(e.score) + static_cast<uint32_t>(scoreAddend(place))));
  put32(out, e.timeMs);
  int r = support::randomInRange(kMaskByteLow, kMaskByteHigh);
  put8(out, r);
  put16(out, e.cubes + r);
  put16(out, e.chainPoints + r);
  put16(out, e.linePoints + r + 3);
  put8(out, e.month);
  put16(out, e.year);
  put8(out, e.day);
  putHistogram(out, e.chainHistogram);
  putHistogram(out, e.sizeHistogram);
}

std::string encodeTable(const Top20Entry table[kTop20Rows]) {
  // The file's random bytes come from the game's generator, but must not shift its sequence:
  // a seed and a script replay the same game whether or not a table file was there before.
  support::RandomState kept = support::randomState;
  std::string out;
  out.reserve(kTop20FileBytes);
  put32(out, kFileVersion);
  put32(out, kFileTag);
  uint32_t sum = 0;
  for (int place = kTop20Rows; place >= 1; --place) {
    putEntry(out, table[place - 1], place);
    sum += static_cast<uint32_t>(table[place - 1].score);
  }
  put32(out, static_cast<int>(sum));
  put32(out, support::randomInRange(kFillerLow, kFillerHigh));
  put32(out, support::randomInRange(kFillerLow, kFillerHigh));
  support::randomState = kept;
  return out;
}

static int getHistogramBucket(support::ByteReader& r, int bucket) {
  return bucket < 2 ? (support::readInt16(r, 1) & 0xFFFF) : support::readByte(r, 1);
}

static void getEntry(support::ByteReader& r, Top20Entry& e, int place) {
  e = Top20Entry{};
  for (int i = 0; i < kTop20NameBytes; ++i) {
    int first = support::readByte(r, 1);
    int second = support::readByte(r, 1);
    int b = first < kNameThreshold ? ' ' : (first + second) & 0xFF;
    e.name[i] = static_cast<char>(b < 33 ? ' ' : b);  // never a zero or control byte inside a name
  }
  e.score = static_cast<int>(support::readUInt32(r, 1) - static_cast<uint32_t>(scoreAddend(place)));
  e.timeMs = support::readInt32(r, 1);
  int mask = support::readByte(r, 1);
  e.cubes = (support::readInt16(r, 1) & 0xFFFF) - mask;
  e.chainPoints = (support::readInt16(r, 1) & 0xFFFF) - mask;
  e.linePoints = (support::readInt16(r, 1) & 0xFFFF) - mask - 3;
  e.month = support::readByte(r, 1);
  e.year = support::readInt16(r, 1);
  e.day = support::readByte(r, 1);
  for (int i = 0; i < kTop20Buckets; ++i) e.chainHistogram[i] = getHistogramBucket(r, i);
  for (int i = 0; i < kTop20Buckets; ++i) e.sizeHistogram[i] = getHistogramBucket(r, i);
}

bool decodeTable(const uint8_t* bytes, int length, Top20Entry table[kTop20Rows]) {
  // Our writer always writes the whole image; anything shorter or longer is not one of ours.
  if (bytes == nullptr || length != kTop20FileBytes) return false;
  support::ByteReader r;
  if (!support::loadBytes(r, bytes, length)) return false;
  if (support::readInt32(r, 1) != kFileVersion || support::readInt32(r, 1) != kFileTag) return false;
  Top20Entry decoded[kTop20Rows];
  uint32_t sum = 0;
  for (int place = kTop20Rows; place >= 1; --place) {
    getEntry(r, decoded[place - 1], place);
    sum += static_cast<uint32_t>(decoded[place - 1].score);
  }
  if (support::readUInt32(r, 1) != sum) return false;
  for (int i = 0; i < kTop20Rows; ++i) table[i] = decoded[i];
  return true;
}

void loadTable(const std::string& name) {
  support::ByteReader r;
  support::FileFault fault = support::FileFault::none;
  // Our writer writes the whole image and nothing more: a larger file is not one of ours.
  bool read = support::loadFile(r, name.c_str(), "", "t20", kTop20FileBytes, &fault) != 0;
  bool loaded = read && decodeTable(r.data.get(), r.length, top20.storedTable);
  if (name == top20.unreadableFile) top20.unreadableFile.clear();
  if (!loaded) {
    defaultTable(top20.storedTable);
    if (fault == support::FileFault::unreadable) {
      // A table that is there but cannot be read may hold the player's scores: it is played
      // with the default table in memory and never saved over.
      support::logMessage("\n  Top-20 table %s cannot be read (%s); not replaced", name.c_str(), std::strerror(errno));
      top20.unreadableFile = name;
    } else {
      saveTable(name);  // absent, or read and found not to be a table of ours
    }
  }
  formatRowTexts(top20.storedTable);
  top20.tableLoaded = 1;
}

bool saveTable(const std::string& name) {
  if (!top20.unreadableFile.empty() && name == top20.unreadableFile) return false;
  std::string image = encodeTable(top20.storedTable);
  return support::writeFileReplacing(name.c_str(), reinterpret_cast<const uint8_t*>(image.data()),
                                     static_cast<int>(image.size())) == 1;
}

void ensureTableLoaded() {
  if (!top20.tableLoaded) loadTable(tableFileName());
}

void markTableForReload() {
  top20.tableLoaded = 0;
  top20.highlightRow = -1;
  top20.liveRank = 0;
}

int placeFor(const Top20Entry table[kTop20Rows], int score) {
  if (score <= 0) return 0;
  for (int i = 0; i < kTop20Rows; ++i) {
    const Top20Entry& e = table[i];
    if (e.score < score || (e.score == score && e.timeMs >= kEntryTimeMs)) return i + 1;
  }
  return 0;
}

int qualifies(int score) { return placeFor(top20.storedTable, score); }

void insertEntry(Top20Entry table[kTop20Rows], int place, const Top20Entry& entry) {
  if (place < 1 || place > kTop20Rows) return;
  for (int i = kTop20Rows - 1; i >= place; --i) table[i] = table[i - 1];
  table[place - 1] = entry;
}

// The table row of a finished (or running) game.
Top20Entry entryFromGame(const GameResult& game, const std::string& name) {
  Top20Entry e;
  setName(e, name);
  e.score = game.score;
  e.timeMs = kEntryTimeMs;
  e.cubes = game.cubes;
  e.chainPoints = game.chainPoints;
  e.linePoints = game.linePoints;
  stampToday(e);
  std::memcpy(e.chainHistogram, game.chainHistogram, sizeof e.chainHistogram);
  std::memcpy(e.sizeHistogram, game.sizeHistogram, sizeof e.sizeHistogram);
  return e;
}

void refreshLiveView(const GameResult& game) {
  std::memcpy(top20.liveTable, top20.storedTable, sizeof top20.liveTable);
  top20.liveRank = qualifies(game.score);
  if (top20.liveRank > 0) insertEntry(top20.liveTable, top20.liveRank, entryFromGame(game, kLiveName));
  formatRowTexts(top20.liveTable);
}

// Colour segments of a row: odd places take the first set, even places the second. A row is the
// place, then name, date and score, then the bracketed shares and cubes, then the time.
struct RowMaskSet {
  const char* place;
  const char* nameDateScore;
  const char* bracket;
  const char* time;
};
constexpr RowMaskSet kOddRowMask = {"aa ", "aaaaaaaaaaaa  ttxttxttt  qqqqq", " vcc ttt ccv", " aawaaw"};
constexpr RowMaskSet kEvenRowMask = {"ss ", "ssssssssssss  vvyvvyvvv  ooooo", " wdd uuu ddw", " ssxssx"};

static int share(long long part, int score) { return score == 0 ? 0 : static_cast<int>(part * 100 / score); }

RowText formatRow(int place, const Top20Entry& entry) {
  char name[kTop20NameBytes + 1];
  std::memcpy(name, entry.name, kTop20NameBytes);
  name[kTop20NameBytes] = 0;
  int seconds = entry.timeMs / 1000;
  char text[160];
  std::snprintf(text, sizeof text, "%2d %s  %02d.%02d.%03d  %5d (%02d %03d %02d) %2d:%02ds", place, name, entry.day,
                entry.month, entry.year % 1000, entry.score, share(entry.chainPoints, entry.score), entry.cubes,
                share(entry.linePoints, entry.score), seconds / 60, seconds % 60);
  RowText row;
  row.text = text;
  const RowMaskSet& set = place % 2 == 1 ? kOddRowMask : kEvenRowMask;
  row.mask = std::string(set.place) + set.nameDateScore + set.bracket + set.time;
  // Fields wider than their usual width shift the text; the mask then follows it with blanks
  // (the default colour), so it always has one letter per character.
  row.mask.resize(row.text.size(), ' ');
  return row;
}

void formatRowTexts(const Top20Entry table[kTop20Rows]) {
  for (int i = 0; i < kTop20Rows; ++i) top20.rowTexts[i] = formatRow(i + 1, table[i]);
}

static bool fileExists(const std::string& name) {
  struct stat st;
  return ::lstat(name.c_str(), &st) == 0;
}

void resetTable() {
  if (top20.resetDone) return;
  std::string name = tableFileName();
  std::string backup = name + kBackupSuffix;
  if (fileExists(backup) && std::remove(backup.c_str()) != 0) return;
  if (std::rename(name.c_str(), backup.c_str()) != 0) return;
  if (name == top20.unreadableFile) top20.unreadableFile.clear();  // kept whole in the backup
  defaultTable(top20.storedTable);
  saveTable(name);
  formatRowTexts(top20.storedTable);
  top20.tableLoaded = 1;
  top20.resetDone = 1;
}

void dumpTop20(support::DumpWriter& w) {
  char field[32];
  for (int i = 0; i < kTop20Rows; ++i) {
    const Top20Entry& e = top20.storedTable[i];
    std::string name = support::trimBlanks(std::string(e.name, strnlen(e.name, kTop20NameBytes)));
    std::snprintf(field, sizeof field, "top20.%d", i + 1);
    // "name score": a name of several words stays one field when read back by splitting at the last blank
    support::dumpText(w, field, name + " " + std::to_string(e.score));
  }
  support::dumpInt(w, "top20.variant", top20.variant);
  support::dumpInt(w, "top20.tableLoaded", top20.tableLoaded);
  support::dumpInt(w, "top20.liveRank", top20.liveRank);
  support::dumpInt(w, "top20.highlightRow", top20.highlightRow);
  support::dumpInt(w, "top20.resetDone", top20.resetDone);
  support::dumpInt(w, "top20.nameEntryActive", top20.nameEntryActive);
  support::dumpInt(w, "top20.selectedKey", top20.selectedKey);
  support::dumpText(w, "top20.lastName", top20.lastName);
}

}  // namespace glass
