// The numbers of the sprite scene: its table of random fractions, and how a
// sprite moves (velocity, acceleration, friction, a planned flight, a step
// counter). No pictures here; the scene itself is in sprites_draw.h.
#pragma once

#include <array>

namespace doors {

// 1024 fractions in [0, 1), drawn once from the program's Random and then
// read in a cycle: after entry 1023 the reading starts again at entry 0.
class RandomTable {
public:
    static constexpr int Size = 1024;

    // Fills the table from Random (1024 draws) and starts reading at 0.
    void Fill();
    bool Filled() const { return filled_; }
    // Sets the entries (tests use it for a known sequence); each is kept in
    // [0, 1).
    void Set(const std::array<float, Size>& values);

    // The next entry; a table never filled is filled first.
    float Next();
    // a + the truncation of (b - a + 1) x next, a and b swapped if a > b:
    // uniform over a..b inclusive.
    int Integer(int a, int b);
    // min(a, b) + (max(a, b) - min(a, b)) x next.
    double Real(double a, double b);

    int ReadIndex() const { return index_; }

private:
    std::array<float, Size> values_{};
    int index_ = 0;
    bool filled_ = false;
};

// The scene's table, shared by the whole program.
RandomTable& SceneRandom();

// Program start: seeds the program's random generator from the clock, then
// fills the scene's table from it.
void InitSpriteModule();

// The motion of a sprite. Positions are real; the sprite is drawn at the
// truncated position.
struct SpriteMotion {
    double x = 0, y = 0;
    double vx = 0, vy = 0;   // velocity
    double ax = 0, ay = 0;   // acceleration
    double fx = 1, fy = 1;   // friction: the share of the velocity kept per step
    double pvx = 0, pvy = 0; // the velocity before the last step
    int steps = 0;           // step counter, counting down to 0 and reloaded
    int reload = 0;
    int countdown = 0;

    // One step: velocity := velocity x friction + acceleration, then
    // position := position + velocity.
    void move();
    // After a step: the step counter (when it has a reload value) goes down by
    // one and starts again at the reload value when it drops below 0; a
    // countdown above 0 goes down by one.
    void countStep();
    // Plans a flight to (tx, ty) in n steps (nothing for n < 1): the current
    // velocity is braked to nothing over the flight by the acceleration, and
    // the velocity is given the share of the way that one step covers.
    void flyTo(double tx, double ty, int n);
    // Step counter and reload value := |n|.
    void setSteps(int n);
    // Velocity and acceleration 0, friction 1.
    void stop();
};

} // namespace doors
