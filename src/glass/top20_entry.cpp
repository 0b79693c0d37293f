// The name entry at the end of a game that enters the table: the editor on the offered name, the
// on-screen letter keyboard driven by the glass actions and the wheel, and the stored row.
#include "glass/top20.h"

#include "glass/sounds.h"
#include "shell/input.h"
#include "support/files.h"
#include "support/text.h"

namespace glass {

constexpr int kKeyPressIntervalMs = 400;  // the letter keyboard takes one press per this time
constexpr int kKeySoftSign = 31;          // small letter only
constexpr int kKeyDelete = 32;
constexpr int kKeyAccept = 33;
constexpr int kMissSound = 11;
constexpr int kEntrySound = 13;
constexpr const char* kCancelledName = "Comp";
constexpr const char* kBlankName = "Zero";

struct LetterKey {
  int capital;  // Windows-1251 code; 0 for a key that has a small letter only
  int small;
};

// Keys 1..25 are А..Ш in alphabet order; then Ё, Э, Ю, Я, Ы and the small ь.
static LetterKey letterKey(int key) {
  static constexpr LetterKey kTail[] = {{168, 184}, {221, 253}, {222, 254}, {223, 255}, {219, 251}, {0, 252}};
  if (key >= 1 && key <= 25) return {191 + key, 223 + key};
  if (key >= 26 && key <= kKeySoftSign) return kTail[key - 26];
  return {0, 0};
}

// The shell's one-line editor, as the name entry uses it.
static void shellBegin(const std::string& initial, int maxChars, int* result) {
  shell::beginTextEntry(result, initial.c_str(), maxChars);
}
static std::string shellText() { return shell::textEntry.entryText; }
static void shellSetText(const std::string& text) {
  shell::textEntry.entryText = text;
  shell::textEntry.entryStart = 0;
  shell::textEntry.entryCursor = static_cast<int>(text.size());
}
static void shellDeleteBeforeCursor() {
  shell::TextEntry& e = shell::textEntry;
  if (e.entryCursor > e.entryStart && e.entryCursor <= static_cast<int>(e.entryText.size())) {
    e.entryText.erase(static_cast<std::size_t>(e.entryCursor - 1), 1);
    e.entryCursor -= 1;
  }
}
static void shellFinish() {
  std::string taken;
  shell::finishTextEntry(&top20.entryState, taken, 0);
}

const NameEditor kShellNameEditor = {
    .begin = shellBegin,
    .text = shellText,
    .setText = shellSetText,
    .deleteBeforeCursor = shellDeleteBeforeCursor,
    .finish = shellFinish,
};
NameEditor nameEditor = kShellNameEditor;

// The text being entered lives in the shell's editor when there is one.
static std::string currentText() { return nameEditor.text ? nameEditor.text() : top20.entryName; }

static void replaceText(const std::string& text) {
  if (nameEditor.setText) nameEditor.setText(text);
  top20.entryName = text;
}

int enterResult(const GameResult& game) {
  int place = qualifies(game.score);
  if (place == 0) {
    playEventSound(kMissSound, 0.9f, 0.8f, 1.0f, 10);
    top20.highlightRow = -1;
    return 0;
  }
  playEventSound(kEntrySound, 1.0f, 1.0f);
  beginNameEntry(game);
  return place;
}

void beginNameEntry(const GameResult& game) {
  top20.highlightRow = qualifies(game.score);
  top20.pending = game;
  top20.nameEntryActive = 1;
  top20.selectedKey = 1;
  top20.keyCooldownMs = 0;
  top20.dropHeld = 1;  // a drop still held from the game moves nothing until it is let go
  // The offered name stands in the panel until the player types; an entry left empty takes it.
  // So the player types a new name from its first letter instead of after the offered one.
  top20.entryName.clear();
  top20.entryState = 0;
  if (nameEditor.begin) nameEditor.begin(std::string(), kNameEntryMaxChars, &top20.entryState);
  if (top20.entryState == 0) top20.entryState = -1;
}

bool letterGridShown() { return top20.nameEntryActive != 0; }

void letterGridRowDown() {
  int& p = top20.selectedKey;
  p = p > 2 * kLetterKeysPerRow ? p - 2 * kLetterKeysPerRow : p + kLetterKeysPerRow;
}

void letterGridRowUp() {
  int& p = top20.selectedKey;
  p = p <= kLetterKeysPerRow ? p + 2 * kLetterKeysPerRow : p - kLetterKeysPerRow;
}

// Left and right wrap inside the row.
static void stepKeyInRow(int by) {
  int row = (top20.selectedKey - 1) / kLetterKeysPerRow;
  int column = ((top20.selectedKey - 1) % kLetterKeysPerRow + by + kLetterKeysPerRow) % kLetterKeysPerRow;
  top20.selectedKey = row * kLetterKeysPerRow + column + 1;
}

void pressLetterKey(int key) {
  if (!top20.nameEntryActive || top20.entryState != -1) return;
  std::string text = currentText();
  if (key == kKeyDelete) {
    if (nameEditor.deleteBeforeCursor) {
      nameEditor.deleteBeforeCursor();
      top20.entryName = currentText();
    } else if (!text.empty()) {
      text.pop_back();
      top20.entryName = text;
    }
    return;
  }
  if (key == kKeyAccept) {
    if (support::trimBlanks(text).empty()) replaceText(top20.lastName);
    top20.entryState = 1;  // the accepted name becomes the next one offered (storeNamedEntry)
    return;
  }
  LetterKey letter = letterKey(key);
  if (letter.small == 0) return;
  // The offered name is replaced by the first letter, a capital; later letters follow it small.
  if (!text.empty() && text != top20.lastName) {
    if (static_cast<int>(text.size()) < kNameEntryMaxChars) text.push_back(static_cast<char>(letter.small));
  } else {
    if (letter.capital == 0) return;
    text.assign(1, static_cast<char>(letter.capital));
  }
  replaceText(text);
}

std::string finalName(int state, const std::string& text) {
  if (state == 2) return kCancelledName;
  std::string name = support::trimBlanks(text);
  if (name.empty()) name = kBlankName;
  if (name.size() > kTop20NameBytes) name.resize(kTop20NameBytes);
  return name;
}

static void storeNamedEntry() {
  std::string text = currentText();
  if (top20.entryState == 1 && text.empty()) text = top20.lastName;
  std::string name = finalName(top20.entryState, text);
  if (top20.entryState == 1 && !support::trimBlanks(text).empty()) top20.lastName = name;
  int place = qualifies(top20.pending.score);
  if (place > 0) {
    insertEntry(top20.storedTable, place, entryFromGame(top20.pending, name));
    top20.highlightRow = place;
  }
  if (nameEditor.finish) nameEditor.finish();
  saveTable(tableFileName());
  formatRowTexts(top20.storedTable);
  top20.entryName = name;
  top20.nameEntryActive = 0;
  top20.entryState = 0;
}

bool stepNameEntry(bool left, bool right, bool rotate, bool drop, int frameMs) {
  if (!top20.nameEntryActive) return false;
  top20.keyCooldownMs = top20.keyCooldownMs > frameMs ? top20.keyCooldownMs - frameMs : 0;
  // Typing a name on the keyboard also fires the glass actions bound to letter keys and Space;
  // on a frame in which typed text arrived the letter keyboard leaves them alone.
  std::string text = currentText();
  bool typed = text != top20.entryName;
  top20.entryName = text;
  bool dropPressed = drop && !top20.dropHeld;
  top20.dropHeld = drop ? 1 : 0;
  if (!typed && top20.entryState == -1) {
    if (left) stepKeyInRow(-1);
    if (right) stepKeyInRow(1);
    if (dropPressed) letterGridRowDown();
    if (rotate && top20.keyCooldownMs == 0) {
      pressLetterKey(top20.selectedKey);
      top20.keyCooldownMs = kKeyPressIntervalMs;
    }
  }
  if (top20.entryState == 1 || top20.entryState == 2) {
    storeNamedEntry();
    return true;
  }
  return false;
}

void storeNameEntryOnExit() {
  if (!top20.nameEntryActive) return;
  if (top20.entryState != 2) top20.entryState = 1;
  storeNamedEntry();
}

}  // namespace glass
