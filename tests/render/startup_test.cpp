// The real game at start-up: the generated list loads whole without a message and the gallery
// shows it; broken lists and pictures end start-up with the messages, in order, and no crash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_runner.h"
#include "gl_fixture.h"

namespace {

using testing_support::runGame;
using testing_support::TempDir;

// Each box runs from the word "messagebox" up to the next " -> ". Where that arrow is missing,
// find gives npos and the count gets so large that substr takes the whole rest of the output.
std::vector<std::string> messageBoxes(const std::string& output) {
  std::vector<std::string> boxes;
  for (std::size_t at = output.find("messagebox"); at != std::string::npos; at = output.find("messagebox", at + 1))
    boxes.push_back(output.substr(at, output.find(" -> ", at) - at));  // without the answer
  return boxes;
}

TEST(StartUp, TheWholeListLoadsWithoutAMessageAndTheGalleryShowsIt) {
  TempDir dir;
  testing_support::GameRun run = runGame(dir, {"--frame-ms", "16", "--gallery", "all.png"}, "2000 quit\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(messageBoxes(run.output).empty()) << run.output;
  std::string png = dir.read("all.png");
  // be32(20) reads bytes 20 to 23, so a shorter file has to end the test here, before the lambda
  // indexes past its end.
  ASSERT_GT(png.size(), 24u);
  // PNG numbers are big-endian. The width stands at byte 16, after the 8-byte signature and the
  // chunk's length and type, and the height at 20. A width of 800 is stored as 0, 0, 3, 32, and 3
  // * 256 + 32 = 800. The unsigned casts keep bytes above 127 from turning negative.
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  EXPECT_EQ(be32(16), 800);
  EXPECT_GT(be32(20), 1200) << "more than two pages of pictures and fonts";
}

struct BrokenCase {
  const char* name;
  std::string list;                          // res/base/pix_start.txt of the working directory
  std::vector<std::string> expectedBoxes;  // in order
};

// GoogleTest finds this by argument lookup and prints the case's name in place of a dump of the
// object's bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenStartUp : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenStartUp, EndsWithTheMessagesInOrder) {
  const BrokenCase& c = GetParam();
  TempDir dir;
  ASSERT_EQ(std::system(("mkdir -p '" + dir.path + "/res/base'").c_str()), 0);
  dir.write("res/base/pix_start.txt", c.list);
  dir.write("res/good.tga", render_test::solidTga(4, 4, 24, 10, 20, 30));
  // An uncompressed 4 by 4 picture of 24 bits needs 18 header bytes and 48 of pixels. At 30 bytes
  // the header is whole but 12 pixel bytes are left.
  dir.write("res/cut.tga", render_test::solidTga(4, 4, 24, 10, 20, 30).substr(0, 30));
  dir.write("res/paint.bmp", "BM6 a bitmap, not a targa file");
  testing_support::GameRun run = runGame(dir, {"--frame-ms", "16"}, "5 quit\n");
  // A start-up that ends with "not InitGL" fails the run; one that only warns plays on.
  bool refused = !c.expectedBoxes.empty() && c.expectedBoxes.back() == "messagebox [Error] not InitGL";
  EXPECT_EQ(run.exitCode, refused ? 1 : 0) << run.output;
  EXPECT_EQ(messageBoxes(run.output), c.expectedBoxes) << run.output;
}

const std::string kNotLoad = "messagebox [err] not Load TGA";
const std::string kNotInit = "messagebox [Error] not InitGL";

// A list is a heading, a count, then four lines per entry: separator, slot, file, mode.
// DuplicateSlot names a good picture both times, so the repeated 5 alone is at fault. ListCutShort
// promises three entries and ends after the second separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStartUp,
    testing::Values(
        BrokenCase{"DuplicateSlot", "x\n2\n-\n5\nres/good.tga\n0\n-\n5\nres/good.tga\n0\n", {kNotLoad, kNotInit}},
        BrokenCase{"TruncatedPicture", "x\n1\n-\n5\nres/cut.tga\n0\n", {kNotLoad, kNotInit}},
        BrokenCase{"MissingPicture", "x\n1\n-\n5\nres/gone.tga\n0\n", {kNotLoad, kNotInit}},
        BrokenCase{"NotATarga", "x\n1\n-\n5\nres/paint.bmp\n0\n",
                   {"messagebox [Error] Only TGA (Uncompr. RGB) or (RLE RGB) image types", kNotLoad, kNotInit}},
        BrokenCase{"BadSlotLine", "x\n1\n-\nfive\nres/good.tga\n0\n", {kNotLoad, kNotInit}},
        BrokenCase{"ListCutShort", "x\n3\n-\n5\nres/good.tga\n0\n-\n", {kNotLoad, kNotInit}}),
    [](const testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

}  // namespace
