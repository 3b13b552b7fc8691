// What a startup identifier costs a launch, on the display this runs on (xvfb-run for X11,
// WAYLAND_DISPLAY for a compositor such as the headless sway of tests/wayland): prepare
// (taken from a shown window, as the launch does before it hides the launcher) plus take,
// against an empty launch-context baseline. Prints medians.
// usage: velmora_activation_bench [runs]
#include "velmora/platform/LaunchActivation.h"

#include <QGuiApplication>
#include <QRasterWindow>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    auto activation = velmora::LaunchActivation::createForPlatform();
    if (!activation) {
        std::printf("no startup identifiers on platform %s\n",
                    qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    QRasterWindow window;
    window.resize(320, 240);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("the window was never exposed\n");
        return 1;
    }
    std::vector<double> costs;
    std::vector<double> baseline;
    int empty = 0;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        activation->prepare(&window);
        const velmora::StartupId id = activation->take();
        const auto t1 = Clock::now();
        if (id.isEmpty())
            ++empty;
        costs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        const auto b0 = Clock::now();
        QCoreApplication::processEvents();
        baseline.push_back(std::chrono::duration<double, std::milli>(Clock::now() - b0).count());
    }
    std::printf("platform %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("startup identifier per launch: median %.3f ms (max %.3f ms), %d empty\n",
                median(costs), *std::max_element(costs.begin(), costs.end()), empty);
    std::printf("baseline (one turn of the event loop): median %.3f ms; ratio %.1f\n",
                median(baseline), median(baseline) > 0 ? median(costs) / median(baseline) : 0.0);
    return 0;
}
