#pragma once

#include <QString>

#include <functional>

namespace velmora {

// What a GUI start asks of the launcher: `message` is handed to a running instance
// ("reopen", "toggle", "show", "hide"); `loginItem` when the autostart entry started us.
struct GuiRequest {
    QString message = QStringLiteral("reopen");
    bool loginItem = false;
};

class AppDelegate;

// A message from another start: the action ("toggle", "show", ...) and the startup token
// that start was given, if any.
struct HandOver {
    QString action;
    QString token;
};
[[nodiscard]] HandOver parseHandOver(const QString &message);
// A token fit to pass along: printable ASCII without spaces, of sane length.
[[nodiscard]] bool isHandOverToken(const QString &token);

// Knobs for measuring the start itself (bench/shell); the defaults are the product's.
struct GuiTuning {
    int firstShowDelayMs = 300;
    std::function<void(AppDelegate &)> started; // after the start-up sequence ran
};

// Hands the request to a running launcher and returns 0 at once, or becomes the
// launcher and runs until the user quits.
int runGui(int &argc, char **argv, const GuiRequest &request, const GuiTuning &tuning = {});

} // namespace velmora
