#include <gtest/gtest.h>

#include "ScreenFit.h"

namespace quillmar::forms {
namespace {

struct Case {
  const char* name;
  QRect available;
  QPoint expected;
};

// The main window's frame: its client area of 809 x 705 with a 30-pixel
// title bar and 2-pixel borders, where its description places it.
const QRect kFrame(361, 340, 813, 737);

class Fitting : public ::testing::TestWithParam<Case> {};

TEST_P(Fitting, MovesJustEnough) {
  EXPECT_EQ(FitOnScreen(kFrame, GetParam().available), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenFit, Fitting,
    ::testing::Values(Case{"fits", {0, 0, 1920, 1200}, {361, 340}},
                      Case{"up_above_a_bottom_panel_on_1366x768", {0, 0, 1366, 740}, {361, 3}},
                      Case{"below_a_top_panel_on_1366x768", {0, 32, 1366, 736}, {361, 32}},
                      Case{"left_and_up_on_1024x768", {0, 0, 1024, 768}, {211, 31}},
                      Case{"scale_factor_2_on_2600x2000", {0, 0, 1300, 1000}, {361, 263}},
                      Case{"too_small_keeps_the_top_left", {0, 0, 800, 600}, {0, 0}},
                      Case{"a_second_screen_to_the_right", {1920, 0, 1280, 1024}, {1920, 287}}),
    [](const ::testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

// The window's client area as designed, and a frame of a title bar and thin borders.
const QSize kDesign(809, 705);
const QMargins kBorders(1, 20, 1, 5);

struct ScaleCase {
  const char* name;
  QSize available;
  double expected;
};

class Scaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scaling, ShrinksOnlyAsMuchAsTheScreenNeeds) {
  EXPECT_NEAR(FitFactor(kDesign, kBorders, GetParam().available), GetParam().expected, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    ScreenFit, Scaling,
    ::testing::Values(ScaleCase{"fits", {1920, 1200}, 1.0},
                      ScaleCase{"fits_exactly", {811, 730}, 1.0},
                      ScaleCase{"one_pixel_too_low", {811, 729}, 704.0 / 705},
                      ScaleCase{"800x600", {800, 600}, 575.0 / 705},
                      ScaleCase{"1366x768_at_scale_1_5", {910, 512}, 487.0 / 705},
                      ScaleCase{"1366x768_at_scale_2", {683, 384}, 359.0 / 705},
                      ScaleCase{"narrow_and_tall", {500, 2000}, 498.0 / 809}),
    [](const ::testing::TestParamInfo<ScaleCase>& row) { return std::string(row.param.name); });

// A window filling the usable area lies whole on the screen in the screen's
// own pixels, however Qt rounds between its pixels and the screen's: the
// area's size, the frame's sides (to the nearest of its pixels) and the
// window's place and size (each to the nearest of the screen's), over many
// sizes of screen and of frame.
class Usable : public ::testing::TestWithParam<double> {};

TEST_P(Usable, HoldsTheWholeFrameInTheScreensPixels) {
  const double ratio = GetParam();
  const auto toQt = [ratio](int pixels) { return qRound(pixels / ratio); };
  const auto toScreen = [ratio](int pixels) { return qRound(pixels * ratio); };
  for (int length = 600; length <= 2000; ++length) {
    const QRect area = UsableArea(QRect(0, 0, toQt(length), toQt(length)), ratio);
    for (int near = 0; near <= 32; ++near) {  // a title bar's side
      for (int far = 0; far <= 8; ++far) {    // a border's
        const int client = toScreen(area.x() + toQt(near));
        const int width = toScreen(area.width() - toQt(near) - toQt(far));
        if (client - near < 0 || client + width + far > length)
          FAIL() << length << " pixels, a frame of " << near << " and " << far;
      }
    }
  }
}

TEST(UsableArea, IsTheWholeFreeAreaWithoutScaling) {
  EXPECT_EQ(UsableArea(QRect(0, 32, 1366, 736), 1.0), QRect(0, 32, 1366, 736));
}

INSTANTIATE_TEST_SUITE_P(ScreenFit, Usable,
                         ::testing::Values(0.75, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0));

}  // namespace
}  // namespace quillmar::forms
