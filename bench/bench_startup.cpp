// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// Start-up: the time from exec to the first painted frame of the main window, and the
// process's peak memory by then, against the bare reference window of the same size with
// the same widgets. Both start alike (application, style, window icon) and differ only in
// the window they show. Runs are interleaved so that both see the same machine.
//
//   bench_startup [pairs]        prints medians and the ratios (default 21 pairs)
//   bench_startup --child fmGeo|bare
#include "desktop.h"
#include "program.h"
#include "fmgeo.h"
#include "reference.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

long long monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Reports once, when the first paint of the window has been delivered and flushed.
class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf("%lld %ld\n", monotonicNs(), steer::bench::peakResidentKb());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int child(int argc, char* argv[], const std::string& which)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Steerwise"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(STEER_ICON)));
    steer::useCalculatorStyle();

    FirstFrame watcher;
    std::unique_ptr<steer::Program> calculator;
    std::unique_ptr<QWidget> bareWindow;
    QWidget* window;
    if (which == "fmGeo") {
        calculator = std::make_unique<steer::Program>();
        window = &calculator->window();
    } else {
        bareWindow = std::make_unique<steer::bench::BareWindow>();
        window = bareWindow.get();
    }
    window->installEventFilter(&watcher);
    window->show();
    return QApplication::exec();
}

struct Sample {
    double ms;
    long kb;
};

Sample runOnce(const char* self, const char* which)
{
    int out[2];
    if (pipe(out) != 0)
        std::exit(1);
    const long long start = monotonicNs();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, "--child", which, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char line[128] = {};
    ssize_t got = 0, n;
    while (got < ssize_t(sizeof line) - 1
           && (n = read(out[0], line + got, sizeof line - 1 - got)) > 0)
        got += n;
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    long kb = 0;
    if (std::sscanf(line, "%lld %ld", &painted, &kb) != 2 || !WIFEXITED(status)
        || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the %s run failed\n", which);
        std::exit(1);
    }
    return {double(painted - start) / 1e6, kb};
}

template <typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2]);

    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen",
           1);
    char self[4096] = {};
    if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return 1;

    runOnce(self, "fmGeo"); // warm the file cache for both
    runOnce(self, "bare");
    std::vector<double> realMs, bareMs;
    std::vector<long> realKb, bareKb;
    for (int i = 0; i < pairs; ++i) {
        // Alternate which goes first, so that neither always follows the other.
        const bool realFirst = i % 2 == 0;
        for (int k = 0; k < 2; ++k) {
            const bool real = (k == 0) == realFirst;
            const Sample s = runOnce(self, real ? "fmGeo" : "bare");
            (real ? realMs : bareMs).push_back(s.ms);
            (real ? realKb : bareKb).push_back(s.kb);
        }
    }
    const double tReal = median(realMs), tBare = median(bareMs);
    const double mReal = double(median(realKb)), mBare = double(median(bareKb));
    std::printf("start-up, %d runs each, platform %s\n", pairs, getenv("QT_QPA_PLATFORM"));
    std::printf(
        "  exec to first frame: fmGeo %.1f ms, bare window %.1f ms, ratio %.3f (goal <= 1.10)\n",
        tReal, tBare, tReal / tBare);
    std::printf(
        "  peak RSS:            fmGeo %.0f kB, bare window %.0f kB, ratio %.3f (goal <= 1.10)\n",
        mReal, mBare, mReal / mBare);
    return 0;
}
