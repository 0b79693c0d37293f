// The broken-resources table: the real game started with one file of res/ (or of the working
// directory) missing, empty, cut in half, filled with random bytes, or replaced by a named pipe
// or a folder (both must be taken as missing: a pipe never makes the game wait), in a private copy of res/
// found through the working directory and a copy of the binary with no res/ beside it. Each case
// must end as the game's rules say: start-up refused with its message box and exit status 1, or
// play going on (silently or with a notice); none may crash or trip a sanitizer.
//
// Every file of res/ is sorted into a kind by the rules below, and a file no rule knows fails
// the table, so a new resource gets its expected outcome written down. The table runs a sample
// of each kind (the first two files); BROVKA_BROKEN_ALL=1 runs every file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game_runner.h"
#include "glass/top20.h"

namespace fs = std::filesystem;

namespace {

enum class Damage { Missing, Empty, Half, Random, Pipe, Folder };
constexpr Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Half, Damage::Random, Damage::Pipe,
                               Damage::Folder};
const char* damageName(Damage d) {
  switch (d) {
    case Damage::Missing: return "missing";
    case Damage::Empty: return "empty";
    case Damage::Half: return "cut in half";
    case Damage::Random: return "random bytes";
    case Damage::Pipe: return "a named pipe";
    case Damage::Folder: return "a folder";
  }
  return "?";
}

// What a damaged file must lead to.
struct Outcome {
  bool plays = true;                  // false: start-up ends with "not InitGL" before the first frame
  std::vector<std::string> messages;  // message boxes that must be shown, in this order
  bool soundMustLoad = true;          // "not LoadPackWAV" must not be shown
  bool controls = true;               // the input actions work: the script starts variant 1
};

const Outcome kPlays{};
const Outcome kNoTextures{false, {"not Load TGA", "not InitGL"}};
const Outcome kNoInitGL{false, {"not InitGL"}};

struct Kind {
  std::string name;
  // The outcome for each damage; also decides which files count as this kind. What is not a
  // plain file counts as missing.
  Outcome missing, empty, half, random;
  const Outcome& operator[](Damage d) const {
    return d == Damage::Empty ? empty : d == Damage::Half ? half : d == Damage::Random ? random : missing;
  }
};

// A file of the sample, relative to the working directory ("res/..." or a file of its own).
struct Case {
  std::string file;
  std::string kind;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kRes = BROVKA_RES_DIR;

// The picture files the texture list names, and those of them with hand-made mip levels.
struct ListedPictures {
  std::set<std::string> files;
  std::set<std::string> mipStems;  // "res/ice_blue" for a mode 4..7 entry "res/ice_blue.tga"
};

ListedPictures listedPictures() {
  ListedPictures listed;
  std::istringstream in(readAll(kRes + "/base/pix_start.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  int count = lines.size() > 1 ? std::atoi(lines[1].c_str()) : 0;
  for (int e = 0; e < count && 2 + 4 * e + 3 < static_cast<int>(lines.size()); ++e) {
    std::string name = lines[2 + 4 * e + 2];
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    int mode = std::atoi(lines[2 + 4 * e + 3].c_str());
    listed.files.insert(name);
    if (mode >= 4 && mode <= 7 && name.size() > 4) listed.mipStems.insert(name.substr(0, name.size() - 4));
  }
  return listed;
}

// The font stems the font table names ("res/base/font00").
std::set<std::string> fontStems() {
  std::set<std::string> stems;
  std::istringstream in(readAll(kRes + "/base/_tfonts.txt"));
  std::string line;
  for (int i = 0; i < 4 && std::getline(in, line); ++i) {
  }
  int number = 0;
  char stem[64];
  while (std::getline(in, line))
    if (std::sscanf(line.c_str(), "%d %63s", &number, stem) == 2) stems.insert(std::string("res/base/") + stem);
  return stems;
}

// The sheets a 800 x 600 window uses are those of the tier 600.
constexpr const char* kUsedTier = "_600.";

// The kind of a file, by the rules of the readers; empty when no rule knows it.
std::string kindOf(const std::string& file, const ListedPictures& listed, const std::set<std::string>& fonts) {
  static const std::map<std::string, std::string> kLists = {
      {"res/base/pix_start.txt", "texture list"}, {"res/base/_tfonts.txt", "font table"},
      {"res/base/sig.txt", "input actions"},      {"res/base/hand1.txt", "gesture tuning"},
      {"res/base/msgbase.txt", "labels"},         {"res/base/zvu_start.txt", "sound list"},
      {"wsize.txt", "window size"},               {"rovkav4-0201", "Top-20 table"},
  };
  if (auto it = kLists.find(file); it != kLists.end()) return it->second;
  if (listed.files.count(file)) return "picture";
  const std::string ext = fs::path(file).extension().string();
  // The stage and fence backgrounds are loaded into their slot when a stage starts.
  for (const char* stage : {"res/fon", "res/et"})
    if (file.rfind(stage, 0) == 0 && ext == ".tga" &&
        std::all_of(file.begin() + static_cast<long>(std::strlen(stage)), file.end() - 4,
                    [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }))
      return "stage picture";
  if (ext == ".tga") {
    std::string stem = file.substr(0, file.size() - 4);
    while (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem.back()))) stem.pop_back();
    if (listed.mipStems.count(stem)) return "mip level";
  }
  if ((ext == ".tga" || ext == ".txt") && file.rfind("res/base/font", 0) == 0) {
    std::string stem = file.substr(0, file.rfind('_'));
    if (fonts.count(stem)) return file.find(kUsedTier) != std::string::npos ? "font in use" : "font of another size";
  }
  if (ext == ".wav" && file.rfind("res/snd/", 0) == 0) return "sound";
  if (file.rfind("res/icons/", 0) == 0) return "icon";
  return {};
}

std::map<std::string, Kind> kinds() {
  Outcome labels = kPlays;
  Outcome soundLost{true, {"not LoadPackWAV"}, false};
  Outcome anySound{true, {}, false};  // the pack may or may not still load
  Outcome noControls{true, {}, true, false};
  std::vector<Kind> all = {
      {"texture list", kNoTextures, kNoTextures, kNoTextures, kNoTextures},
      {"picture", kNoTextures, kNoTextures, kNoTextures, kNoTextures},
      // One that cannot be read leaves the slot's picture as it was.
      {"stage picture", kPlays, kPlays, kPlays, kPlays},
      // A level file that cannot be read leaves the automatic level in place.
      {"mip level", kPlays, kPlays, kPlays, kPlays},
      {"font table", kNoInitGL, kNoInitGL, kNoInitGL, kNoInitGL},
      {"font in use", kNoInitGL, kNoInitGL, kNoInitGL, kNoInitGL},
      {"font of another size", kPlays, kPlays, kPlays, kPlays},
      // Only a missing file stops start-up; what the file holds is taken as it reads.
      {"input actions", kNoInitGL, noControls, noControls, noControls},
      {"gesture tuning", kPlays, kPlays, kPlays, kPlays},
      {"labels", labels, labels, labels, labels},
      // An empty list has no count, as broken as a missing one; half a list has fewer entries
      // than it counts.
      {"sound list", soundLost, soundLost, soundLost, anySound},
      // A damaged sound is silent, or plays as far as it goes; a cut file that ends in half a
      // sample loses that byte, and the rest of the pack loads.
      {"sound", kPlays, kPlays, kPlays, kPlays},
      {"icon", kPlays, kPlays, kPlays, kPlays},
      {"window size", kPlays, {true, {"Yes(Да): 0x0    No(Нет): 0x0 (File wsize.txt)"}}, kPlays, kPlays},
      {"Top-20 table", kPlays, kPlays, kPlays, kPlays},
  };
  std::map<std::string, Kind> byName;
  for (Kind& k : all) byName[k.name] = k;
  return byName;
}

// Every file of res/ (and the two of the working directory) with its kind; unknown files get "".
std::vector<Case> everyFile() {
  ListedPictures listed = listedPictures();
  std::set<std::string> fonts = fontStems();
  std::vector<Case> cases;
  for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
    if (!entry.is_regular_file()) continue;
    std::string file = "res/" + fs::relative(entry.path(), kRes).string();
    if (fs::path(file).filename().string()[0] == '.') continue;  // the build's stamp
    cases.push_back({file, kindOf(file, listed, fonts)});
  }
  cases.push_back({"wsize.txt", "window size"});
  cases.push_back({"rovkav4-0201", "Top-20 table"});
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.file < b.file; });
  return cases;
}

std::vector<Case> sample() {
  std::vector<Case> all = everyFile();
  const char* everything = std::getenv("BROVKA_BROKEN_ALL");
  if (everything && *everything && std::string(everything) != "0") return all;
  std::map<std::string, int> taken;
  std::vector<Case> chosen;
  for (const Case& c : all)
    if (c.kind.empty() || taken[c.kind]++ < 2) chosen.push_back(c);
  return chosen;
}

// Good contents for the working directory's files, which res/ does not hold.
std::string goodContent(const std::string& file) {
  if (file == "wsize.txt") return "window\n1\n1024 768\n800 600\n";
  if (file == "rovkav4-0201") {
    glass::Top20Entry table[glass::kTop20Rows];
    glass::defaultTable(table);
    table[0].score = 5000;
    std::snprintf(table[0].name, sizeof table[0].name, "%-12s", "Snow");
    return glass::encodeTable(table);
  }
  return readAll(kRes + "/" + file.substr(4));
}

std::string damaged(const std::string& good, Damage d, const std::string& file) {
  if (d == Damage::Empty) return {};
  if (d == Damage::Half) return good.substr(0, good.size() / 2);
  // The same bytes on every run: a failure repeats.
  uint32_t state = 2166136261u;
  for (char c : file) state = (state ^ static_cast<unsigned char>(c)) * 16777619u;
  std::string bytes(good.size(), '\0');
  for (char& b : bytes) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<char>(state >> 24);
  }
  return bytes;
}

// A folder for one case beside the build's res/, on the same file system, so the binary can be
// hard-linked instead of copied.
struct CaseDir {
  std::string path;
  CaseDir() {
    std::string pattern = kRes + "/../broken-cases-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    path = made ? made : "";
  }
  ~CaseDir() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
};

// The game binary alone in bin/, so nothing is found beside it.
bool placeBinary(const std::string& root) {
  fs::create_directories(root + "/bin");
  std::string to = root + "/bin/brovka";
  if (::link(BROVKA_BINARY, to.c_str()) == 0) return true;
  std::error_code error;
  return fs::copy_file(BROVKA_BINARY, to, error);
}

// A working directory whose res/ links every file of the build's res/ but the damaged one.
void layOut(const std::string& work, const std::string& file, Damage d) {
  fs::create_directories(fs::path(work) / "res");
  for (const auto& entry : fs::recursive_directory_iterator(kRes)) {
    fs::path rel = fs::relative(entry.path(), kRes);
    fs::path to = fs::path(work) / "res" / rel;
    if (entry.is_directory()) fs::create_directories(to);
    else if (("res/" + rel.string()) != file) fs::create_symlink(entry.path(), to);
  }
  const std::string path = work + "/" + file;
  if (d == Damage::Pipe) ::mkfifo(path.c_str(), 0644);
  else if (d == Damage::Folder) fs::create_directories(path);
  else if (d != Damage::Missing) std::ofstream(path, std::ios::binary) << damaged(goodContent(file), d, file);
}

// Centre of the first variant button at 800 x 600: the game starts variant 1, loading its table.
const char kScript[] =
    "5 move 179 483\n10 button left down\n12 button left up\n"
    "60 key down VK_LEFT\n64 key up VK_LEFT\n70 key down VK_SPACE\n72 key up VK_SPACE\n"
    "90 dump d.txt\n91 quit\n";

testing_support::GameRun runCase(const std::string& root, const std::string& work) {
  std::ofstream(work + "/script.txt") << kScript;
  std::string command = "cd '" + work + "' && '" + root + "/bin/brovka' --seed 3 --frame-ms 16 --script script.txt 2>&1";
  return testing_support::runCommand(command);
}

std::vector<std::string> messageBoxes(const std::string& output) {
  std::vector<std::string> boxes;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("messagebox ", 0) == 0) boxes.push_back(line);
  return boxes;
}

// The Top-20 file after the run: present, and a table the game reads back.
bool readTable(const std::string& work, glass::Top20Entry table[glass::kTop20Rows]) {
  std::string bytes = readAll(work + "/rovkav4-0201");
  return glass::decodeTable(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()), table);
}

class BrokenResource : public ::testing::TestWithParam<Case> {};

TEST_P(BrokenResource, EndsAsTheRulesSay) {
  const Case& c = GetParam();
  ASSERT_FALSE(c.kind.empty()) << c.file << " is of no known kind: give it an outcome in the table";
  const Kind kind = kinds().at(c.kind);
  CaseDir dir;
  ASSERT_FALSE(dir.path.empty());
  ASSERT_TRUE(placeBinary(dir.path));
  for (Damage d : kDamages) {
    SCOPED_TRACE(c.file + " " + damageName(d) + " (" + c.kind + ")");
    std::string work = dir.path + "/" + std::to_string(static_cast<int>(d));
    fs::create_directories(work);
    layOut(work, c.file, d);
    testing_support::GameRun run = runCase(dir.path, work);
    const Outcome& want = kind[d];
    EXPECT_EQ(run.exitCode, want.plays ? 0 : 1) << run.output;  // a refused start-up fails the run
    for (const char* fault : {"AddressSanitizer", "LeakSanitizer", "runtime error", "UndefinedBehaviorSanitizer"})
      EXPECT_EQ(run.output.find(fault), std::string::npos) << run.output;
    std::vector<std::string> boxes = messageBoxes(run.output);
    std::size_t at = 0;
    for (const std::string& m : want.messages) {
      while (at < boxes.size() && boxes[at].find(m) == std::string::npos) ++at;
      EXPECT_LT(at, boxes.size()) << "no message box \"" << m << "\" in order:\n" << run.output;
      ++at;
    }
    bool dumped = fs::exists(work + "/d.txt");
    if (want.plays) {
      EXPECT_TRUE(dumped) << "the game did not play:\n" << run.output;
      for (const std::string& b : boxes) EXPECT_EQ(b.find("not InitGL"), std::string::npos) << b;
      if (want.soundMustLoad) {
        for (const std::string& b : boxes) EXPECT_EQ(b.find("not LoadPackWAV"), std::string::npos) << b;
      }
      auto dump = testing_support::readDump(readAll(work + "/d.txt"));
      EXPECT_EQ(dump["shell.windowWidth"], "800");  // no size file, or a broken one: the default
      if (!want.controls) continue;
      EXPECT_EQ(dump["ui.screen"], "glass");
      if (c.kind == "Top-20 table" && d == Damage::Folder) continue;  // a folder cannot be replaced
      glass::Top20Entry table[glass::kTop20Rows];
      ASSERT_TRUE(readTable(work, table));
      // A damaged table is replaced by the default one, whose best score is 940.
      if (c.kind == "Top-20 table") {
        EXPECT_EQ(table[0].score, 940);
      }
    } else {
      EXPECT_FALSE(dumped) << "start-up went on:\n" << run.output;
      ASSERT_FALSE(boxes.empty()) << run.output;
      EXPECT_NE(boxes.back().find("not InitGL"), std::string::npos) << run.output;
    }
  }
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.file << " (" << c.kind << ")"; }

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char ch : info.param.file) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenResource, ::testing::ValuesIn(sample()), caseName);

}  // namespace
