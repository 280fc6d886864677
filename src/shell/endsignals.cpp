#include "shell/endsignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};
int pipeEnds[2] = {-1, -1};
// Whether a signal becomes a call on the event loop (listen()) or ends the program at once.
volatile sig_atomic_t listening = 0;

void onSignal(int signal) {
    if (!listening) ::_exit(0);
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Nothing else is safe here. A full pipe already holds a signal still to be handled.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

void catchSignals() {
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Handled)
        ::sigaction(signal, &action, nullptr);
}

} // namespace

EndSignals::EndSignals(std::function<void(int)> received, QObject* parent)
    : QObject(parent), received_(std::move(received)) {
    listening = 0;
    catchSignals();
}

EndSignals::~EndSignals() {
    // The program is ending: a signal now ends it at once.
    listening = 0;
    delete notifier_.data();
    if (pipeEnds[0] >= 0) {
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        pipeEnds[0] = pipeEnds[1] = -1;
    }
}

void EndSignals::listen() {
    if (notifier_ || pipeEnds[0] >= 0) return;
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        // The signals still end the program, at once.
        qWarning("No pipe for the end signals: %s", strerror(errno));
        return;
    }
    // A child of the application object, so that it goes before the event loop's dispatcher.
    notifier_ =
        new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
    connect(notifier_, &QSocketNotifier::activated, this, [this] { poll(); });
    listening = 1;
}

void EndSignals::poll() {
    if (pipeEnds[0] < 0) return;
    unsigned char numbers[16];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], numbers, sizeof numbers)) > 0)
        for (ssize_t i = 0; i < got; ++i)
            received_(numbers[i]);
}
