// The Top-20 table of each field variant: the file, placing, the live view beside the glass, the
// name entry with its letter keyboard at the end of a game, and the reset.
#pragma once

#include <cstdint>
#include <string>

#include "support/dump.h"
#include "support/text.h"

namespace glass {

inline constexpr int kTop20Rows = 20;
inline constexpr int kTop20NameBytes = 12;
inline constexpr int kTop20FileBytes = 1280;
inline constexpr int kTop20Buckets = 8;
inline constexpr int kEntryTimeMs = 1000;       // the time every entry of a finished game holds
inline constexpr int kDefaultTimeMs = 1680000;  // the time of the default entries
inline constexpr int kNameEntryMaxChars = 15;
inline constexpr int kLetterKeys = 33;  // the letter keyboard: 3 rows of 11
inline constexpr int kLetterKeysPerRow = 11;

// One row of a table. The name is Windows-1251, padded with spaces to 12 bytes.
struct Top20Entry {
  char name[kTop20NameBytes + 1] = {};
  int score = 0;
  int timeMs = 0;
  int cubes = 0;
  int chainPoints = 0;
  int linePoints = 0;
  int day = 0;
  int month = 0;
  int year = 0;
  int unused = 0;
  int chainHistogram[kTop20Buckets] = {};
  int sizeHistogram[kTop20Buckets] = {};
};

// What a game hands to the table: its score, totals and histograms in their held form.
struct GameResult {
  int score = 0;
  int cubes = 0;
  int chainPoints = 0;
  int linePoints = 0;
  int chainHistogram[kTop20Buckets] = {};
  int sizeHistogram[kTop20Buckets] = {};
};

struct RowText {
  std::string text;  // Windows-1251
  std::string mask;  // one colour letter per character of text
};

// The one-line text editor of the shell that the name entry types into. The shell fills these
// slots when it has an editor; while begin is null the name entry runs on the letter keyboard alone.
struct NameEditor {
  // Starts editing initial, at most maxChars characters; writes 1 (accepted) or 2 (cancelled)
  // into *result when the player ends it.
  void (*begin)(const std::string& initial, int maxChars, int* result) = nullptr;
  std::string (*text)() = nullptr;
  // Replaces the whole text (editable from its first character on), cursor at the end.
  void (*setText)(const std::string& text) = nullptr;
  void (*deleteBeforeCursor)() = nullptr;
  // The entry has ended and its text was taken: the editor is free for the next one.
  void (*finish)() = nullptr;
};
extern NameEditor nameEditor;
// The shell's editor in these slots: what nameEditor holds at start-up.
extern const NameEditor kShellNameEditor;

struct Top20State {
  Top20Entry storedTable[kTop20Rows];  // best first: as loaded or saved
  Top20Entry liveTable[kTop20Rows];    // storedTable with the current game inserted
  RowText rowTexts[kTop20Rows];        // the rows the glass screen draws
  int variant = 1;                     // field variant whose table is current, 1..7
  int tableLoaded = 0;
  int liveRank = 0;      // place the current game would take, 0 when it would not enter
  int highlightRow = -1;  // the new entry's place while a name is entered, -1 when none
  int resetDone = 0;
  std::string unreadableFile;  // a table file that is there but could not be read: never saved over
  std::string lastName = "Кварп"_cp;  // the name offered in the name entry; kept in memory only
  std::string entryName;
  int entryState = 0;  // -1 while editing, 0 idle, 1 accepted, 2 cancelled
  // The name entry at the end of a game.
  int nameEntryActive = 0;
  int selectedKey = 1;     // 1..33 on the letter keyboard
  int keyCooldownMs = 0;   // a key press waits for this to run out
  int dropHeld = 0;        // drop fires every frame it is held; the grid takes one row per press
  GameResult pending;      // the game whose entry is being named
};
extern Top20State top20;

// Sets the process-wide state to start-up values: default name, nothing loaded.
void initTop20();
// Plugs the table into the modules that call it: the mouse wheel's rows on the letter keyboard.
void installTop20Hooks();

// The table's file name for variant v ("rovkav4-0201" for 1 .. "rovkav4-1407" for 7).
std::string tableFileName(int variant);
std::string tableFileName();
// Makes variant v the current table's; choosing a different one allows the next reset.
void chooseTableVariant(int variant);

void defaultTable(Top20Entry table[kTop20Rows]);
// The file image of table: exactly kTop20FileBytes bytes.
std::string encodeTable(const Top20Entry table[kTop20Rows]);
// Decodes a file image into table; false (table untouched) unless the image is whole, carries
// the version and the tag and its score sum matches.
bool decodeTable(const uint8_t* bytes, int length, Top20Entry table[kTop20Rows]);

// Fills storedTable and rowTexts from the file, or builds the default table and saves it when the
// file is absent or not a table. A file that is there but cannot be read gives the default table
// in memory only and is left as it is (logged).
void loadTable(const std::string& name);
// Writes storedTable beside the file and renames it over; false when it could not be written, or
// when name is a table that could not be read.
bool saveTable(const std::string& name);
// At a game's first glass step: loads the current variant's table unless it already is.
void ensureTableLoaded();
// A new game starts: the table is read again at its first step, and no row is marked.
void markTableForReload();

// The place 1..20 a score takes in table, 0 when it does not enter. An equal score goes above an
// entry of a finished or default game.
int placeFor(const Top20Entry table[kTop20Rows], int score);
int qualifies(int score);
// Inserts entry at place (1..20) of table; the rows below move down and the twentieth drops out.
void insertEntry(Top20Entry table[kTop20Rows], int place, const Top20Entry& entry);

// The row of a game under name, with today's date and the time of a finished game.
Top20Entry entryFromGame(const GameResult& game, const std::string& name);
// Rebuilds liveTable and rowTexts with the current game standing at its place ("> игрок").
void refreshLiveView(const GameResult& game);
void formatRowTexts(const Top20Entry table[kTop20Rows]);
RowText formatRow(int place, const Top20Entry& entry);

// The end of a game: ranks the result; when it enters, starts the name entry and returns the
// place, otherwise plays the sound of a miss and returns 0.
int enterResult(const GameResult& game);
// Starts the name entry of a game that enters the table (no sound: the caller plays it).
void beginNameEntry(const GameResult& game);
// One frame of the name entry, driven by the glass actions; true on the frame the entry ended
// and the named row was stored and saved.
bool stepNameEntry(bool left, bool right, bool rotate, bool drop, int frameMs);
// The program is closing (its window closed, a signal) while a name is entered: the row is stored
// and saved under the name as it stands, as an accept would (the offered name when none is typed).
void storeNameEntryOnExit();
// The wheel rows of the letter keyboard (wheel back one row down, forward one row up).
bool letterGridShown();
void letterGridRowDown();
void letterGridRowUp();
// Presses a key of the letter keyboard (1..33).
void pressLetterKey(int key);
// The name stored for an editor that ended with state (1 accepted, 2 cancelled) on text.
std::string finalName(int state, const std::string& text);

// The settings menu's reset: backs the table file up as name + "_bak" and starts a default
// table; once per chosen variant.
void resetTable();

// The dump records top20.N (name and score), top20.liveRank, top20.highlightRow, ...
void dumpTop20(support::DumpWriter& w);

// Drawing (glass screen): the table rows from (x, y) downward in aligned columns (those that do
// not fit in maxWidth pixels left out, 0 = no limit), and the name-entry panel.
void drawTop20Table(int x, int y, int rowHeight, int fontNo, int maxWidth = 0);
void drawNameEntry(int x, int y, int width, int height, int fontNo);

}  // namespace glass
