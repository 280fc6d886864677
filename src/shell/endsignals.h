#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM (a log-out, a shutdown), SIGHUP (the terminal gone) and SIGINT (Ctrl+C) as calls on the
// event loop: the handler only writes the signal's number to a pipe, which the event loop reads.
// One object at a time; the signals' earlier handlers come back when it goes.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(std::function<void(int signal)> received, QObject* parent = nullptr);
    ~EndSignals() override;

private:
    void readPipe();

    std::function<void(int)> received_;
    QSocketNotifier* notifier_ = nullptr;
};
