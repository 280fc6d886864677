#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QSocketNotifier;

// SIGTERM (a log-out, a shutdown), SIGHUP (the terminal gone) and SIGINT (Ctrl+C): each ends the
// program with status 0, whenever it comes. Caught from the object's construction on, the first
// thing main does. Until listen() nothing of the user's exists that could be lost, and a signal
// ends the program at once with status 0. From listen() on the handler only writes the signal's
// number to a pipe, and received runs for it on the event loop (any loop that runs, a modal
// dialog's too) or in poll(); received must see to it that the program ends. Once the object has
// gone a signal ends the program at once again. One object at a time.
class EndSignals : public QObject {
    Q_OBJECT
public:
    explicit EndSignals(std::function<void(int signal)> received, QObject* parent = nullptr);
    ~EndSignals() override;

    // From now on a signal is a call of received on the event loop. Needs the application
    // object; what listens goes with it.
    void listen();
    // Runs received at once for the signals that came and were not handled yet.
    void poll();

private:
    std::function<void(int)> received_;
    QPointer<QSocketNotifier> notifier_;
};
