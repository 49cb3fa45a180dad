/*
 * Keeps time for the doors from either the real clock or an installed FakeClock, which is chosen
 * at each call by whether g_fake is set. Every TTimer enters itself in a global list. Under the
 * real clock each timer drives its own QTimer. Under a FakeClock a timer only keeps a fake due
 * time, which Advance walks through in order and Sleep pushes forward. Making or destroying a
 * FakeClock restarts every timer so it moves between the two schemes. Sleeps and timed waits show
 * drawn paint boxes first.
 */
#include "ui/clock.h"

#include "ui/application.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ui {

namespace {
// Set by the FakeClock constructor and cleared by its destructor.
FakeClock* g_fake = nullptr;
// Every live TTimer in order of construction; among timers with equal due times, Advance fires the
// one found first here.
std::vector<TTimer*> g_timers;

// Started on first use, so GetTickCount counts from its first call rather than from program start.
QElapsedTimer& monotonic()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

double Now()
{
    if (g_fake)
        return g_fake->now();
    const QDateTime t = QDateTime::currentDateTime();
    // Whole days between the date and the epoch, found from Julian day numbers, plus the elapsed
    // part of the day; for example 18:00 adds 64800000 / 86400000 = 0.75.
    return double(t.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay()) +
           t.time().msecsSinceStartOfDay() / 86400000.0;
}

uint32_t GetTickCount()
{
    if (g_fake)
        return uint32_t(g_fake->elapsedMs());
    return uint32_t(monotonic().elapsed());
}

void Sleep(int ms)
{
    // The frame drawn before the pause is on screen while it lasts.
    FlushPaintBoxes();
    if (g_fake) {
        g_fake->sleep(ms);
        return;
    }
    if (ms > 0)
        QThread::msleep(ulong(ms));
}

void SleepMicroseconds(int us)
{
    FlushPaintBoxes();
    if (g_fake) {
        g_fake->sleepUs(us);
        return;
    }
    if (us > 0)
        QThread::usleep(ulong(us));
}

void ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ProcessMessagesFor(int ms)
{
    // The deadline is taken before flushing and handling events, so the time they take counts
    // against ms.
    const uint32_t deadline = GetTickCount() + uint32_t(std::max(ms, 0));
    FlushPaintBoxes();
    ProcessMessages();
    // A signed difference of unsigned tick counts still holds across a wrap of the 32-bit counter;
    // it is negative when the events took longer than ms.
    const int left = int(int32_t(deadline - GetTickCount()));
    if (left <= 0)
        return;
    if (g_fake) {
        // Advance fires the fake timers due before the deadline, and the ProcessMessages after it
        // handles anything they queued.
        g_fake->Advance(left);
        ProcessMessages();
        return;
    }
    // Sleeps in the event loop, so input and paints are handled as they come.
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

std::string FormatDateTime(const std::string& format, double dateTime)
{
    // Only the time of day is used, and floor keeps it in 0..1 for negative values too.
    const double frac = dateTime - std::floor(dateTime);
    // Rounded to whole milliseconds: 0.5 gives 43200000, so h = 12, n = 0, s = 0.
    long long ms = std::llround(frac * 86400000.0);
    const int h = int(ms / 3600000), n = int(ms / 60000 % 60), s = int(ms / 1000 % 60);
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = char(std::tolower(format[i]));
        int value = -1;
        if (c == 'h')
            value = h;
        else if (c == 'n')
            value = n;
        else if (c == 's')
            value = s;
        if (value < 0) {
            out += format[i];
            continue;
        }
        // A doubled letter in either case uses up both letters and pads to two digits, so "h:nn"
        // at 9:05 gives "9:05"; any other character is copied as it is.
        const bool two = i + 1 < format.size() && std::tolower(format[i + 1]) == c;
        if (two)
            ++i;
        std::string digits = std::to_string(value);
        if (two && digits.size() < 2)
            digits = "0" + digits;
        out += digits;
    }
    return out;
}

// ---------------------------------------------------------------------------

FakeClock::FakeClock(double now) : now_(now)
{
    g_fake = this;
    // Each timer gets a fake due time one interval from the fake start, and its QTimer is stopped.
    for (TTimer* t : g_timers)
        t->restart();
}

FakeClock::~FakeClock()
{
    g_fake = nullptr;
    // Back on the real clock, each enabled timer starts its QTimer again.
    for (TTimer* t : g_timers)
        t->restart();
}

FakeClock* FakeClock::current() { return g_fake; }

void FakeClock::Advance(int ms)
{
    // A negative step counts as zero.
    const uint64_t end = ms_ + uint64_t(std::max(ms, 0));
    while (true) {
        // The next due timer, in time order (the first made first on ties).
        TTimer* next = nullptr;
        for (TTimer* t : g_timers)
            if (t->enabled_ && t->interval_ > 0 && t->OnTimer && t->due_ <= end && (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        // Time moves to the tick before the handler runs, so Now and GetTickCount read the tick's
        // moment inside it; a 10 ms timer due at 10 fires at 10, 20 and 30 during Advance(35). The
        // next due time is set before the call, so a handler that changes the timer overrides it.
        now_ += double(next->due_ - ms_) / 86400000.0;
        ms_ = next->due_;
        next->due_ = ms_ + uint64_t(next->interval_);
        Handled(next->OnTimer);
    }
    // The rest of the step after the last tick.
    now_ += double(end - ms_) / 86400000.0;
    ms_ = end;
}

void FakeClock::sleepUs(int us)
{
    // Counted here and taken back when the call goes on into sleep, so one call counts once.
    ++sleeps_;
    pendingUs_ += std::max(us, 0);
    // Microseconds carry over: three calls of 400 move 1 ms on the third and leave 200 pending.
    const int ms = pendingUs_ / 1000;
    pendingUs_ %= 1000;
    if (ms > 0) {
        sleep(ms);
        --sleeps_;
    }
}

void FakeClock::sleep(int ms)
{
    // Time passes during a sleep, but timers wait for the message loop.
    ++sleeps_;
    // A zero or negative sleep still counts but moves no time.
    if (ms <= 0)
        return;
    slept_ += uint64_t(ms);
    ms_ += uint64_t(ms);
    now_ += double(ms) / 86400000.0;
    // A timer that fell due during the sleep becomes due at the new time, so the next Advance
    // fires it once instead of catching up on every missed interval.
    for (TTimer* t : g_timers)
        t->due_ = std::max(t->due_, ms_);
}

// ---------------------------------------------------------------------------

TTimer::TTimer()
{
    // Listed so a FakeClock can restart it and drive it.
    g_timers.push_back(this);
    restart();
}

TTimer::~TTimer()
{
    g_timers.erase(std::remove(g_timers.begin(), g_timers.end(), this), g_timers.end());
    delete qt_;
}

// A timer starts its interval afresh only when a setting really changes;
// setting the same value again leaves a running timer on its beat.
void TTimer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void TTimer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    restart();
}

void TTimer::Fire()
{
    if (OnTimer)
        OnTimer();
}

void TTimer::restart()
{
    // Under a fake clock the next tick is one interval from the fake now, and at least 1 ms away;
    // Advance checks Enabled and Interval when it picks timers.
    if (g_fake) {
        if (qt_)
            qt_->stop();
        due_ = g_fake->elapsedMs() + uint64_t(std::max(interval_, 1));
        return;
    }
    if (!qt_) {
        // Made on the first restart under the real clock and deleted by the destructor.
        qt_ = new QTimer();
        QObject::connect(qt_, &QTimer::timeout, [this] {
            if (OnTimer)
                Handled(OnTimer);
        });
    }
    // A QTimer repeats, so it fires every interval until it is stopped.
    if (enabled_ && interval_ > 0)
        qt_->start(interval_);
    else
        qt_->stop();
}

} // namespace ui
