// SPDX-FileCopyrightText: 2026 The br-ROVKA developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the label table and its markers, and what set-up wires and sets.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "glass/game.h"
#include "glass/top20.h"
#include "platform/win.h"
#include "shell/gestures.h"
#include "shell/input.h"
#include "shell/labels.h"
#include "shell/shell.h"
#include "shell/startup.h"
#include "support/text.h"

namespace {

using namespace shell;

std::string writeTemp(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

// The header count and the number of records written are separate, so a text can promise more or
// fewer records than it holds. Each record takes three lines: key, English, Russian.
std::string records(int count, int written) {
  std::string text = std::to_string(count) + " records\n";
  for (int n = 1; n <= written; ++n)
    text += "key" + std::to_string(n) + "\nenglish " + std::to_string(n) + "\nrussian " + std::to_string(n) + "\n";
  return text;
}

// labelText gives the Russian line of a record, or a marker: "..." while the table is empty, ".0."
// for a number below 1 in a filled table, ".Z." for a number past the last whole record.
TEST(LabelTable, MarkersAndLookups) {
  struct Case {
    const char* what;
    std::string text;
    int n;
    std::string expected;
  };
  // In the garbled case substr(10) cuts the ten characters of "5 records\n", so "many" stands
  // where the count belongs, with five whole records after it.
  const Case cases[] = {
      {"one record leaves the table empty", records(1, 1), 1, "..."},
      {"twelve records: the twelfth", records(12, 12), 12, "russian 12"},
      {"twelve records: no thirteenth", records(12, 12), 13, ".Z."},
      {"record 0 in a filled table", records(12, 12), 0, ".0."},
      {"a negative record", records(2, 2), -5, ".0."},
      {"a count beyond the file reads what is there", records(1000000000, 3), 3, "russian 3"},
      {"a record cut after its English line", records(3, 2) + "key3\nenglish 3\n", 3, ".Z."},
      {"records beyond the count are not read", records(2, 3), 3, ".Z."},
      {"a garbled count", "many\n" + records(5, 5).substr(10), 1, "..."},
      {"an empty file", "", 1, "..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each load has to drop the table before it: the garbled file follows one that filled two
    // records, yet must answer "...".
    loadLabelTable(writeTemp("msgbase_test.txt", c.text).c_str());
    EXPECT_EQ(labelText(c.n), c.expected);
  }
  loadLabelTable("/nonexistent/msgbase.txt");
  EXPECT_STREQ(labelText(1), "...");
}

TEST(LabelTable, TheShippedListHoldsTheGlassLabelsInRussian) {
  loadLabelTable(BROVKA_RES_DIR "/base/msgbase.txt");
  for (int n = 1; n <= 12; ++n) EXPECT_STRNE(labelText(n), ".Z.") << n;
  EXPECT_EQ(std::string(labelText(12)), "итог этапа"_cp);
  clearLabelTable();
}

TEST(SetUp, DefaultsAndTheNameEntryOfTheTable) {
  shell::shell = ShellState{};
  shell::shell.debugOverlayOn = 1;
  setUpGame();
  EXPECT_EQ(shell::shell.debugOverlayOn, 0);
  EXPECT_EQ(shell::shell.frameDelayMs, 10);
  EXPECT_EQ(shell::shell.quitRequested, 0);
  EXPECT_EQ(gesturePad.buttons[0].holdThresholdMs, 900);
  // The gesture button holds a pointer into the key table, so it sees code 1, the left mouse
  // button, without a copy being passed on.
  EXPECT_EQ(gesturePad.buttons[0].downFlag, &keys.keyDown[1]);

  // The Top-20 name entry types into the shell's editor.
  textEntry = TextEntry{};
  // The editor reports through this variable, so it must outlive the entry; Enter (13) sets it to
  // 1.
  int state = 0;
  ASSERT_NE(glass::nameEditor.begin, nullptr);
  glass::nameEditor.begin("", 15, &state);
  EXPECT_EQ(textEntryActive(), 1);
  for (char c : std::string("Petya")) windowProc(nullptr, platform::WM_CHAR, static_cast<unsigned char>(c), 0);
  EXPECT_EQ(glass::nameEditor.text(), "Petya");
  windowProc(nullptr, platform::WM_CHAR, 13, 0);
  EXPECT_EQ(state, 1);
  std::string name;
  EXPECT_EQ(finishTextEntry(&state, name, 1), 1);
  EXPECT_EQ(name, "Petya");
}

TEST(SetUp, TheGlassResultPanelTakesEnterAndSpace) {
  setUpGame();
  EXPECT_EQ(glass::game.variant, 1);
  keys = KeyState{};
  shell::shell.glassScreenActive = 1;  // the prompt belongs to the glass screen
  struct Case {
    const char* what;
    int keyLock;
    int gameOverState;
    bool continues;
  };
  // Keys are cleared once, before the loop, and no frame ends inside it, so a Space that is not
  // taken stays at 1 even after its release. The case that expects 0 therefore has to come first.
  const Case cases[] = {
      {"waiting", 0, 0, true},
      {"during the panel's key lock", 500, 0, false},
      {"while a name is entered", 0, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set again for each case, because a Space the panel takes clears it on release.
    glass::game.awaitingPlayer = true;
    glass::game.panelKeyLock = c.keyLock;
    glass::game.gameOverState = c.gameOverState;
    windowProc(nullptr, platform::WM_KEYDOWN, platform::VK_SPACE, 0);
    EXPECT_EQ(keys.keyDown[platform::VK_SPACE], c.continues ? 0 : 1);
    windowProc(nullptr, platform::WM_KEYUP, platform::VK_SPACE, 0);
    EXPECT_EQ(glass::game.awaitingPlayer, !c.continues);
  }
  glass::game.gameOverState = 0;
  shell::shell.glassScreenActive = 0;
}

}  // namespace
