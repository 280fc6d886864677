// Time from launch to the window mapped on the X server, for the program and for a plain Qt
// window of the same shape, empty and holding as many plain controls as the program, run
// alternately (needs DISPLAY, e.g. Xvfb without a window manager). Reports the medians and their
// ratios to the empty window. Other builds of the program named after the
// rounds (an older one, to see what a change did) take their turns in the same rounds. Every
// program starts with a full calculation tape (Tape::MaxLines lines) in its state folder, as a
// user of the tape starts.
//
//   startup_bench [ROUNDS [PROGRAM...]]     default: 15 rounds
#include "calculator/tape.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Launches program in folder and returns the milliseconds until it maps a top-level window,
// or a negative number when none appears within ten seconds.
double timeToMapped(xcb_connection_t* x, const char* program, const char* folder) {
    const Clock::time_point start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder) != 0) ::_exit(127);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    double ms = -1;
    const int fd = xcb_get_file_descriptor(x);
    while (ms < 0 && Clock::now() - start < std::chrono::seconds(10)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && ms < 0)
                ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            std::free(event);
        }
        if (ms >= 0) break;
        pollfd wait{fd, POLLIN, 0};
        ::poll(&wait, 1, 100);
    }
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    // Let the server forget the window before the next launch.
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
    ::usleep(200'000);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
    return ms;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display (run under Xvfb)\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    char folder[] = "/tmp/zarvel-startup-XXXXXX";
    if (!::mkdtemp(folder)) return 1;
    ::setenv("HOME", folder, 1);
    const std::filesystem::path state = std::filesystem::path(folder) / "state";
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    std::filesystem::create_directories(state / "zarvel");
    {
        std::ofstream tape(state / "zarvel" / "tape.txt", std::ios::binary);
        tape << Tape::FileHeader;
        for (std::size_t line = 0; line < Tape::MaxLines; line += 4)
            tape << "1234567 +\n" << line << ".25 =\n1234567\n-8.888888e+38 In->Cm\n";
    }
    // One start first, so that both measured series see warm caches and the settings file
    // the program writes at its first start.
    const std::vector<const char*> others(argv + std::min(argc, 2), argv + argc);
    timeToMapped(x, ZARVEL_PROGRAM, folder);
    timeToMapped(x, PLAIN_PROGRAM, folder);
    timeToMapped(x, CONTROLS_PROGRAM, folder);
    for (const char* other : others)
        timeToMapped(x, other, folder);

    std::vector<double> ours, plain, controls;
    std::vector<std::vector<double>> theirs(others.size());
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(timeToMapped(x, ZARVEL_PROGRAM, folder));
        plain.push_back(timeToMapped(x, PLAIN_PROGRAM, folder));
        controls.push_back(timeToMapped(x, CONTROLS_PROGRAM, folder));
        for (std::size_t i = 0; i < others.size(); ++i)
            theirs[i].push_back(timeToMapped(x, others[i], folder));
    }
    const double o = median(ours), p = median(plain), c = median(controls);
    std::printf("launch to window mapped, median of %d: program %.1f ms, plain Qt window %.1f "
                "ms, ratio %.2f\n",
                rounds, o, p, p > 0 ? o / p : 0);
    std::printf("  plain Qt window with 60 push buttons and a text editor: %.1f ms, ratio %.2f; "
                "program to it %.2f\n",
                c, p > 0 ? c / p : 0, c > 0 ? o / c : 0);
    for (std::size_t i = 0; i < others.size(); ++i) {
        const double t = median(theirs[i]);
        std::printf("  %s: %.1f ms, ratio %.2f\n", others[i], t, p > 0 ? t / p : 0);
    }
    std::filesystem::remove_all(folder);
    xcb_disconnect(x);
    return 0;
}
