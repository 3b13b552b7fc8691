#pragma once

#include <QString>

#include <functional>

namespace velmora {

// The desktop services the launcher screen's menus use.
namespace ScreenServices {

// Puts `text` on the clipboard as plain text.
void copyToClipboard(const QString &text);
// Shows the file in the file manager (org.freedesktop.FileManager1.ShowItems), or opens
// its folder (xdg-open) when no file manager answers on the session bus. `answer` gets
// what the user must know when neither worked, later, on the main thread.
void reveal(const QString &path, std::function<void(const QString &)> answer);
// Opens a feedback mail in the desktop's mail program (xdg-email), addressed to the
// defaults key "feedback.address" when it is set. `answer` gets what the user must know
// (no mail program, no attachment), later, on the main thread; nothing when all went well.
void sendFeedback(std::function<void(const QString &)> answer);

} // namespace ScreenServices

} // namespace velmora
