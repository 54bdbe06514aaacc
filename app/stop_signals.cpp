/*
 * CatchStopSignals installs a handler that only stores the signal's number in one flag, which
 * StopSignal reads later; a later signal replaces the number.
 */
#include "app/stop_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace app {

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void RecordStopSignal(int number) {
    g_stopSignal = number;
}

} // namespace

void CatchStopSignals() {
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction action {};
        // Passing nullptr as the new action only reads the current one.
        if (::sigaction(number, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) {
            continue;
        }
        action = {};
        action.sa_handler = RecordStopSignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(number, &action, nullptr);
    }
}

int StopSignal() {
    return g_stopSignal;
}

} // namespace app
