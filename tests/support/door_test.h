// The fixture of a door's dialog tests: every test starts from the same
// seed with a still clock (time moves only when the test advances it, and
// Sleep returns at once), and the messages the door shows are recorded.
#pragma once

#include "ui/application.h"
#include "ui/bitmap.h"
#include "ui/clock.h"
#include "base/random.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace testing_support {

// While it lives, bitmaps for the screen are drawn at `scale` device pixels
// for each pixel, as on a screen of that device pixel ratio.
class DrawingScaleScope {
public:
    explicit DrawingScaleScope(int scale) : previous_(ui::DrawingScale()) { ui::SetDrawingScale(scale); }
    ~DrawingScaleScope() { ui::SetDrawingScale(previous_); }
    DrawingScaleScope(const DrawingScaleScope&) = delete;
    DrawingScaleScope& operator=(const DrawingScaleScope&) = delete;

private:
    int previous_;
};

class DoorTest : public ::testing::Test {
protected:
    explicit DoorTest(uint32_t seed = 2014) { ui::SetRandSeed(seed); }

    ui::FakeClock clock;
    ui::MessageRecorder messages;
};

} // namespace testing_support
