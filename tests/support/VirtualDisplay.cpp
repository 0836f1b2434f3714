#include "support/VirtualDisplay.h"

#include <QByteArray>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace lumetra::test {

VirtualDisplay::VirtualDisplay() {
    int announcement[2];
    if (pipe(announcement) != 0 || (m_pid = fork()) < 0)
        qFatal("Xvfb cannot be started");

    if (m_pid == 0) {
        // Also a test that crashes takes its display along.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(announcement[1]).c_str(), "-screen", "0", "1600x1200x24",
               "-dpi", "96", "-nolisten", "tcp", "-noreset", nullptr);
        _exit(1);
    }

    // Xvfb picks a free display and writes its number once it is ready.
    close(announcement[1]);
    QByteArray number;
    for (char digit = 0; read(announcement[0], &digit, 1) == 1 && digit != '\n';)
        number += digit;
    close(announcement[0]);
    if (number.isEmpty())
        qFatal("Xvfb did not start; is the package xvfb installed?");

    qputenv("DISPLAY", ':' + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    // Tests run side by side, and each rasteriser would otherwise start a thread for every core.
    qputenv("LP_NUM_THREADS", "2");
}

VirtualDisplay::~VirtualDisplay() {
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
}

} // namespace lumetra::test
