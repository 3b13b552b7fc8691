/*
 * Records a toggle shortcut from key presses, hands it to an optional binder and saves it in a
 * defaults store. startRecording sets a hint and turns recording on. handleKey then sorts each
 * press: a bare Escape cancels, a bare Backspace or Delete clears, a lone modifier waits, and a
 * key without Ctrl, Alt or Meta (function keys aside) is refused with a hint. An accepted key goes
 * to apply, which ends recording and tries the binder. If binding fails it rebinds the previous
 * shortcut; otherwise it stores the portable text and emits shortcutChanged. The shortcut is read
 * from the store on every call and never cached here.
 */
#include "velmora/settings/ShortcutRecorder.h"

#include "kestrelkit/Logger.h"
#include "kestrelkit/ObservableUserDefault.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

namespace {

// A fresh wrapper on each call, with "Alt+Space" as the default; shortcut() and apply() both go
// through it, so reads and writes share one key and one default.
kestrelkit::ObservableUserDefault<QString> storedShortcut(kestrelkit::DefaultsStore *store)
{
    return {QString::fromLatin1(ShortcutRecorder::kDefaultsKey),
            QString::fromLatin1(ShortcutRecorder::kDefaultShortcut), store};
}

// Keys that only modify or lock. Key_unknown is included, so a press the platform cannot name
// leaves recording running instead of being recorded.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// F1 to F35 are exempt from the modifier requirement in handleKey, so F5 alone can be recorded.
bool isFunctionKey(int key)
{
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

// A function-local static, so the one logger is built on first use.
const kestrelkit::Logger &logger()
{
    static const kestrelkit::Logger log(QStringLiteral("ShortcutRecorder"));
    return log;
}

} // namespace

ShortcutRecorder::ShortcutRecorder(kestrelkit::DefaultsStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void ShortcutRecorder::setBinder(Binder binder)
{
    m_binder = std::move(binder);
}

// The message names the shortcut already stored, because this reports a failure to bind that
// shortcut, not a newly recorded one.
void ShortcutRecorder::setBindingError(const QString &reason)
{
    setError(tr("%1 could not be set as the shortcut: %2").arg(shortcutText(), reason));
}

QKeySequence ShortcutRecorder::keySequence() const
{
    return QKeySequence::fromString(shortcut(), QKeySequence::PortableText);
}

QString ShortcutRecorder::shortcut() const
{
    return storedShortcut(m_store).get();
}

// The store keeps portable text; NativeText is the platform's display form, used in the UI and in
// error messages.
QString ShortcutRecorder::shortcutText() const
{
    return keySequence().toString(QKeySequence::NativeText);
}

QString ShortcutRecorder::toggleCommand()
{
    return QStringLiteral("velmora --toggle");
}

void ShortcutRecorder::startRecording()
{
    setHint(tr("Type a shortcut (Esc cancels, Backspace clears)"));
    setRecording(true);
}

void ShortcutRecorder::cancelRecording()
{
    setHint({});
    setRecording(false);
}

// Returns false only when not recording, so the caller can pass the key on; every press during
// recording is consumed, including refused ones.
bool ShortcutRecorder::handleKey(int key, int modifiers)
{
    if (!m_recording)
        return false;
    // Other flags, such as KeypadModifier, are dropped, so they neither defeat the bare-Escape and
    // bare-Backspace checks nor end up in the stored sequence.
    const auto mods = Qt::KeyboardModifiers(modifiers) & (Qt::ShiftModifier | Qt::ControlModifier |
                                                          Qt::AltModifier | Qt::MetaModifier);
    // Only a bare Escape cancels; Ctrl+Escape falls through and can be recorded.
    if (mods == Qt::NoModifier && key == Qt::Key_Escape) {
        cancelRecording();
        return true;
    }
    if (mods == Qt::NoModifier && (key == Qt::Key_Backspace || key == Qt::Key_Delete)) {
        // apply() with an empty sequence unbinds and stores "", meaning no shortcut.
        clear();
        return true;
    }
    if (isModifierKey(key))
        return true; // wait for the key that goes with them
    // A plain key (or Shift+key) as a global shortcut would swallow ordinary typing.
    if (!(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !isFunctionKey(key)) {
        // Example: Shift+A carries only Shift and A is not a function key, so it is refused and
        // recording stays on.
        setHint(tr("Use Ctrl, Alt or Super with the key"));
        return true;
    }
    // Shift+Tab arrives as Key_Backtab; mapping it to Tab keeps the stored sequence on the Tab key
    // with the modifiers that were held.
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    apply(QKeySequence(QKeyCombination(mods, Qt::Key(key))));
    return true;
}

void ShortcutRecorder::clear()
{
    apply(QKeySequence());
}

void ShortcutRecorder::copyToggleCommand() const
{
    // Only a QGuiApplication has a clipboard; under a plain QCoreApplication nothing is copied.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->clipboard()->setText(toggleCommand());
}

void ShortcutRecorder::apply(const QKeySequence &sequence)
{
    // Captured before anything changes, so the binder can be pointed back at it if the new
    // sequence is refused.
    const QKeySequence previous = keySequence();
    setHint({});
    // Recording ends whether or not binding succeeds.
    setRecording(false);
    if (m_binder) {
        // A returned reason means refusal. The store is left alone on this path, so the stored
        // shortcut still matches the one rebound.
        if (const auto reason = m_binder(sequence)) {
            logger().error(QStringLiteral("Cannot bind %1: %2")
                               .arg(sequence.toString(QKeySequence::PortableText), *reason));
            // Keep the shortcut that worked; the new one stays unstored.
            if (previous != sequence)
                (void)m_binder(previous);
            // The error names the refused sequence, not the stored one, and shortcutChanged is not
            // emitted.
            setError(tr("%1 could not be set as the shortcut: %2")
                         .arg(sequence.toString(QKeySequence::NativeText), *reason));
            return;
        }
    }
    // A success clears any earlier error, including one set through setBindingError.
    setError({});
    const QString text = sequence.toString(QKeySequence::PortableText);
    // Recording the same shortcut again stores nothing and emits nothing, although the binder has
    // still been called.
    if (text == shortcut())
        return;
    storedShortcut(m_store).set(text);
    logger().info(QStringLiteral("Toggle shortcut set to \"%1\"").arg(text));
    emit shortcutChanged();
}

// This setter and the two below emit only on a real change, so apply can call them unconditionally
// without extra notifications.
void ShortcutRecorder::setRecording(bool on)
{
    if (m_recording == on)
        return;
    m_recording = on;
    emit recordingChanged();
}

void ShortcutRecorder::setHint(const QString &hint)
{
    if (m_hint == hint)
        return;
    m_hint = hint;
    emit hintChanged();
}

void ShortcutRecorder::setError(const QString &error)
{
    if (m_error == error)
        return;
    m_error = error;
    emit errorStringChanged();
}

} // namespace velmora
