/*
 * Checks parseHandOver row by row: the first word of the line is the action, and the rest is kept
 * as the startup token only when it is one printable word, so a space, a control character or
 * excessive length leave the token empty while the action survives.
 */
#include "velmora/app/GuiStart.h"

#include <QTest>

using velmora::parseHandOver;

// What a running launcher makes of a line from another start: the action, and the
// startup token that start was given, only when it is a plain printable word.
class HandOverMessageTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("token");
        QTest::newRow("plain action") << "toggle"
                                      << "toggle"
                                      << "";
        QTest::newRow("with a Wayland token") << "show 8b1a-44"
                                              << "show"
                                              << "8b1a-44";
        QTest::newRow("with an X11 startup ID") << "toggle host-1-velmora_TIME99"
                                                << "toggle"
                                                << "host-1-velmora_TIME99";
        QTest::newRow("token with a space is refused") << "toggle a b"
                                                       << "toggle"
                                                       << "";
        QTest::newRow("token with a control character is refused")
            << QStringLiteral("toggle a\u0007") << "toggle"
            << "";
        // One word of 513 printable x characters, with no space, is refused for its length alone.
        QTest::newRow("overlong token is refused")
            << QStringLiteral("toggle ") + QString(513, u'x') << "toggle"
            << "";
    }
    void parse()
    {
        QFETCH(QString, line);
        QFETCH(QString, action);
        QFETCH(QString, token);
        // Both fields are compared, so a refused token must come back empty rather than cut short.
        const auto message = parseHandOver(line);
        QCOMPARE(message.action, action);
        QCOMPARE(message.token, token);
    }
};

QTEST_GUILESS_MAIN(HandOverMessageTest)
#include "HandOverMessageTest.moc"
