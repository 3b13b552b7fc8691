/*
 * Tests the recorder that turns one key press into a global shortcut. Before each test, init
 * builds a fresh temporary defaults file, a store on it and a recorder whose binder lambda logs
 * every sequence it is asked to bind and refuses only the one named in m_refuse. A test starts
 * recording, feeds one key through handleKey and then reads shortcut(), isRecording(),
 * errorString() and the store, comparing the binder log with the calls expected. The toggle
 * command, the start-up binding error and the clipboard copy are checked on their own.
 */
#include "TestMain.h"

#include "velmora/settings/ShortcutRecorder.h"

#include "kestrelkit/DefaultsStore.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using velmora::ShortcutRecorder;

class ShortcutRecorderTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new directory per test means no shortcut stored by an earlier test is read back; the
        // store needs this path and the recorder needs the store, hence the order.
        m_tmp.reset(new QTemporaryDir);
        m_store.reset(
            new kestrelkit::DefaultsStore(m_tmp->filePath(QStringLiteral("defaults.json"))));
        m_bound.clear();
        m_refuse.clear();
        m_recorder.reset(new ShortcutRecorder(m_store.get()));
        // The binder logs each sequence in PortableText form, e.g. "Ctrl+Alt+K", and returns
        // nullopt for success or a message for refusal; an empty m_refuse refuses nothing.
        m_recorder->setBinder([this](const QKeySequence &seq) -> std::optional<QString> {
            m_bound.append(seq.toString(QKeySequence::PortableText));
            if (!m_refuse.isEmpty() && seq.toString(QKeySequence::PortableText) == m_refuse)
                return QStringLiteral("taken by the desktop");
            return std::nullopt;
        });
    }

    // The default comes from the recorder itself: until something is recorded, the store holds no
    // entry for the key.
    void defaultIsAltSpaceAndNothingIsStored()
    {
        QCOMPARE(m_recorder->shortcut(), QStringLiteral("Alt+Space"));
        QVERIFY(!m_store->contains(QString::fromLatin1(ShortcutRecorder::kDefaultsKey)));
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("stillRecording");
        QTest::addColumn<QString>("stored"); // the shortcut afterwards
        QTest::addColumn<QStringList>("bound");
        // The columns are int, so the combined modifier flags are converted once here.
        const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
        QTest::newRow("ctrl+alt+k")
            << int(Qt::Key_K) << ctrlAlt << false << QStringLiteral("Ctrl+Alt+K")
            << QStringList{QStringLiteral("Ctrl+Alt+K")};
        QTest::newRow("super+space")
            << int(Qt::Key_Space) << int(Qt::MetaModifier) << false << QStringLiteral("Meta+Space")
            << QStringList{QStringLiteral("Meta+Space")};
        // Alt plus the keypad flag on 5 is stored and bound as plain "Alt+5".
        QTest::newRow("keypad flag dropped")
            << int(Qt::Key_5) << int(Qt::AltModifier | Qt::KeypadModifier) << false
            << QStringLiteral("Alt+5") << QStringList{QStringLiteral("Alt+5")};
        QTest::newRow("function key alone") << int(Qt::Key_F9) << 0 << false << QStringLiteral("F9")
                                            << QStringList{QStringLiteral("F9")};
        // A lone modifier leaves recording on and binds nothing, waiting for the key that
        // completes the combination.
        QTest::newRow("modifier alone waits") << int(Qt::Key_Alt) << int(Qt::AltModifier) << true
                                              << QStringLiteral("Alt+Space") << QStringList{};
        // Letters without a modifier, or with only Shift, keep recording and bind nothing;
        // errorString stays empty, as the test body checks.
        QTest::newRow("plain letter refused")
            << int(Qt::Key_A) << 0 << true << QStringLiteral("Alt+Space") << QStringList{};
        QTest::newRow("shift+letter refused") << int(Qt::Key_A) << int(Qt::ShiftModifier) << true
                                              << QStringLiteral("Alt+Space") << QStringList{};
        QTest::newRow("escape cancels")
            << int(Qt::Key_Escape) << 0 << false << QStringLiteral("Alt+Space") << QStringList{};
        // Backspace ends recording with an empty shortcut and hands the binder an empty sequence,
        // which the log records as an empty string.
        QTest::newRow("backspace clears")
            << int(Qt::Key_Backspace) << 0 << false << QString() << QStringList{QString()};
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, stillRecording);
        QFETCH(QString, stored);
        QFETCH(QStringList, bound);
        m_recorder->startRecording();
        // While recording, every key in this table is reported as handled, including the ones that
        // are refused.
        QVERIFY(m_recorder->handleKey(key, modifiers));
        QCOMPARE(m_recorder->isRecording(), stillRecording);
        QCOMPARE(m_recorder->shortcut(), stored);
        QCOMPARE(m_bound, bound);
        QCOMPARE(m_recorder->errorString(), QString());
        // Only rows that reached the binder store a value; e.g. Ctrl+Alt+K is stored as the bytes
        // "Ctrl+Alt+K" inside double quotes, and Backspace as two quote characters.
        if (!bound.isEmpty()) // stored as JSON string data, read back by the hot key at start-up
            QCOMPARE(m_store->data(QString::fromLatin1(ShortcutRecorder::kDefaultsKey)),
                     std::optional<QByteArray>('"' + stored.toUtf8() + '"'));
    }

    // Without startRecording, handleKey returns false and the binder is never called.
    void keysAreIgnoredWhenNotRecording()
    {
        QVERIFY(!m_recorder->handleKey(Qt::Key_K, int(Qt::ControlModifier)));
        QVERIFY(m_bound.isEmpty());
    }

    void refusedShortcutKeepsThePreviousOneAndSaysWhy()
    {
        m_refuse = QStringLiteral("Ctrl+Space");
        // The spy counts shortcutChanged emissions, so the failed attempt can be shown to emit
        // nothing.
        QSignalSpy changed(m_recorder.get(), &ShortcutRecorder::shortcutChanged);
        m_recorder->startRecording();
        m_recorder->handleKey(Qt::Key_Space, int(Qt::ControlModifier));

        QCOMPARE(m_recorder->shortcut(), QStringLiteral("Alt+Space"));
        QCOMPARE(changed.count(), 0);
        // Tried the new one, then bound the old one again.
        QCOMPARE(m_bound, (QStringList{QStringLiteral("Ctrl+Space"), QStringLiteral("Alt+Space")}));
        QVERIFY(m_recorder->errorString().contains(QStringLiteral("taken by the desktop")));
        // The toggle command is still reported after a refusal.
        QCOMPARE(m_recorder->toggleCommand(), QStringLiteral("velmora --toggle"));

        // A shortcut that binds clears the message.
        m_recorder->startRecording();
        // Meta+K is not refused, so it binds, clears the earlier message and emits shortcutChanged
        // once.
        m_recorder->handleKey(Qt::Key_K, int(Qt::MetaModifier));
        QCOMPARE(m_recorder->errorString(), QString());
        QCOMPARE(changed.count(), 1);
    }

    void bindingErrorFromStartUpIsShown()
    {
        // An error reported at start-up is shown through the same errorString as a refusal.
        m_recorder->setBindingError(QStringLiteral("no global shortcuts on this desktop"));
        QVERIFY(m_recorder->errorString().contains(
            QStringLiteral("no global shortcuts on this desktop")));
    }

    void copyPutsTheCommandOnTheClipboard()
    {
        // Clearing first keeps leftover clipboard text from making the comparison pass.
        QGuiApplication::clipboard()->clear();
        m_recorder->copyToggleCommand();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("velmora --toggle"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<kestrelkit::DefaultsStore> m_store;
    std::unique_ptr<ShortcutRecorder> m_recorder;
    QStringList m_bound;
    QString m_refuse;
};

// Runs every private slot, with init before each, and returns 0 only when all of them pass.
int runShortcutRecorderTest(int argc, char *argv[])
{
    ShortcutRecorderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ShortcutRecorderTest.moc"
