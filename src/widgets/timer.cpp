/*
 * Drives each TTimer with one repeating QTimer. restart() stops it and, if the timer is running,
 * counts a new period and starts it with the current interval. A process-wide flag turns on a
 * manual clock: the QTimer is then never started and stray timeouts are ignored, so only tick()
 * runs OnTimer.
 */
#include "widgets/timer.h"

#include "widgets/guard.h"

namespace {
bool manualClockOn = false;
}

TTimer::TTimer(QObject* parent) : QObject(parent) {
    timer_->setSingleShot(false);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!manualClockOn) tick();
    });
    restart();
}

void TTimer::setInterval(int milliseconds) {
    // A negative interval becomes 0, which stops the timer through isRunning.
    milliseconds = qMax(milliseconds, 0);
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    restart();
}

void TTimer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    restart();
}

bool TTimer::tick() {
    if (!isRunning()) return false;
    if (OnTimer) guardedFor(this, OnTimer, this);
    return true;
}

int TTimer::remainingTime() const {
    if (!isRunning()) return -1;
    return manualClockOn ? interval_ : timer_->remainingTime();
}

void TTimer::setManualClock(bool manual) {
    manualClockOn = manual;
}

bool TTimer::manualClock() {
    return manualClockOn;
}

void TTimer::restart() {
    timer_->stop();
    if (!isRunning()) return;
    ++periodStarts_;
    if (!manualClockOn) timer_->start(interval_);
}
