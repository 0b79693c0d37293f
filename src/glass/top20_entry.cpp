// The name entry at the end of a game that enters the table: the editor on the offered name, the
// on-screen letter keyboard driven by the glass actions and the wheel, and the stored row.
#include "glass/top20.h"

#include "audio/audio.h"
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

// The text being entered lives in the shell's editor when there is one.
static std::string currentText() { return nameEditor.text ? nameEditor.text() : top20.entryName; }

static void replaceText(const std::string& text) {
  if (nameEditor.setText) nameEditor.setText(text);
  top20.entryName = currentText();
}

int enterResult(const GameResult& game) {
  int place = qualifies(game.score);
  if (place == 0) {
    audio::playSound(audio::sound.sourceCentre, kMissSound, 0, 0.9f, 0.8f, 1.0f, 10);
    top20.highlightRow = -1;
    return 0;
  }
  audio::playSound(audio::sound.sourceCentre, kEntrySound, 0, 1.0f, 1.0f, 1.0f, 1);
  beginNameEntry(game);
  return place;
}

void beginNameEntry(const GameResult& game) {
  top20.highlightRow = qualifies(game.score);
  top20.pending = game;
  top20.entryName = top20.lastName;
  top20.nameEntryActive = 1;
  top20.selectedKey = 1;
  top20.keyCooldownMs = 0;
  // The offered name is editable from its first character, not a fixed prefix: Backspace can
  // take it away, and the first typed character replaces it (see stepNameEntry).
  top20.entryState = 0;
  if (nameEditor.begin) {
    nameEditor.begin(std::string(), kNameEntryMaxChars, &top20.entryState);
    if (nameEditor.setText) nameEditor.setText(top20.lastName);
  }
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
    else top20.lastName = text;
    top20.entryState = 1;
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
  if (nameEditor.setText) replaceText(text);
  else top20.entryName = text;
}

std::string finalName(int state, const std::string& text) {
  if (state == 2) return kCancelledName;
  std::string name = support::trimBlanks(text);
  if (name.empty()) name = kBlankName;
  if (name.size() > kTop20NameBytes) name.resize(kTop20NameBytes);
  return name;
}

static void storeNamedEntry() {
  std::string name = finalName(top20.entryState, currentText());
  int place = qualifies(top20.pending.score);
  if (place > 0) {
    insertEntry(top20.storedTable, place, entryFromGame(top20.pending, name));
    top20.highlightRow = place;
  }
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
  // As on the letter keyboard, the first character typed over the offered name replaces it.
  if (typed && top20.entryName == top20.lastName && text.size() > top20.lastName.size() &&
      text.compare(0, top20.lastName.size(), top20.lastName) == 0) {
    replaceText(text.substr(top20.lastName.size()));
    text = currentText();
  }
  top20.entryName = text;
  if (!typed && top20.entryState == -1) {
    if (left) stepKeyInRow(-1);
    if (right) stepKeyInRow(1);
    if (drop) letterGridRowDown();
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

}  // namespace glass
