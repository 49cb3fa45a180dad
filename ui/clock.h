// Time for the doors: the clock, sleeping, pending events, and timers.
// A test installs a FakeClock: then time stands still until the test moves it,
// Sleep returns at once (moving the fake time on), and timers fire only when
// the fake time passes their interval.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

class QTimer;

namespace ui {

// The date and time as days since 30 December 1899, the time of day as the
// fraction (one second is 1/86400).
double Now();
// Milliseconds since some fixed point.
uint32_t GetTickCount();
// Waits on the window thread; no input is handled meanwhile. Paint boxes
// drawn on before show their picture first.
void Sleep(int ms);
// The same for short pauses of an animation, in microseconds.
void SleepMicroseconds(int us);
// Lets pending window events (paints, input, timers) be handled.
void ProcessMessages();
// Waits ms milliseconds while handling window events as they come (at least
// once, also for ms <= 0). Paint boxes drawn on before show their picture
// first, so an animation's frames reach the screen. Under a FakeClock it
// returns at once: the time moves on by ms and the timers due meanwhile fire.
void ProcessMessagesFor(int ms);

// Formats a time of day (a fraction of a day) as "nn:ss", "hh:nn:ss" and so on
// with the letters h, n (minutes), s, each doubled for two digits.
std::string FormatDateTime(const std::string& format, double dateTime);

class TTimer;

class FakeClock {
public:
    // Starts at a fixed moment (12 December 2014, 10:00) unless told otherwise.
    explicit FakeClock(double now = 41985.0 + 10.0 / 24.0);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    // Moves time on by ms, firing every enabled timer as often as its
    // interval passes, in time order.
    void Advance(int ms);
    double now() const { return now_; }
    uint64_t elapsedMs() const { return ms_; }
    // Total time Sleep was asked to wait (SleepMicroseconds counts in whole
    // milliseconds as they add up).
    uint64_t sleptMs() const { return slept_; }
    // How many times Sleep or SleepMicroseconds were called.
    uint64_t sleeps() const { return sleeps_; }

    static FakeClock* current();

private:
    friend void Sleep(int);
    friend void SleepMicroseconds(int);
    friend class TTimer;
    void sleep(int ms);
    void sleepUs(int us);
    double now_;
    uint64_t ms_ = 0;
    uint64_t slept_ = 0;
    uint64_t sleeps_ = 0;
    int pendingUs_ = 0;
};

// A window timer: raises OnTimer every Interval ms while Enabled.
class TTimer {
public:
    TTimer();
    ~TTimer();
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    std::function<void()> OnTimer;

    int Interval() const { return interval_; }
    void SetInterval(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);

    // Raises OnTimer once now, as if the interval had passed.
    void Fire();

private:
    friend class FakeClock;
    void restart();
    int interval_ = 1000;
    bool enabled_ = true;
    QTimer* qt_ = nullptr;
    uint64_t due_ = 0; // fake time of the next tick
};

} // namespace ui
