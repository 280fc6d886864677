#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// A repeating timer with the VCL's rules: it runs while Enabled and Interval > 0; changing
// either (to a different value) starts a new period, and setting a property to the value it
// already has changes nothing, so enabling an enabled timer keeps its remaining time.
// A new timer is enabled with Interval 1000, as in the VCL.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr);

    int interval() const { return interval_; }
    void setInterval(int milliseconds);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isRunning() const { return enabled_ && interval_ > 0; }

    // What one elapse of the period does: runs OnTimer (guarded) if the timer is running,
    // and nothing otherwise, as time passing would. Returns whether OnTimer was due.
    bool tick();

    // Milliseconds to the next elapse, -1 when not running; the full interval under the
    // manual clock.
    int remainingTime() const;
    // How many periods have been started since construction; a restart counts one more.
    int periodStarts() const { return periodStarts_; }

    // With the manual clock on, no timer elapses by itself and only tick() runs OnTimer,
    // so GUI tests never depend on timing. Process-wide; set it before building windows.
    static void setManualClock(bool manual);
    static bool manualClock();

    std::function<void(TTimer*)> OnTimer;

private:
    void restart();

    QTimer* timer_ = new QTimer(this);
    int interval_ = 1000;
    bool enabled_ = true;
    int periodStarts_ = 0;
};
