/*
 * Checks that decodeFileName maps any byte sequence taken from a file name to text that
 * encodeFileName turns back into the very same bytes. This holds even after that text is converted
 * to UTF-8 and back. displayFileName shows bytes that are not valid UTF-8 as U+FFFD and leaves
 * valid characters as they are. Names that are already valid UTF-8 must decode to the same text
 * QString::fromUtf8 gives. fileUrl percent-encodes the original bytes, not the displayed text.
 */
#include "kestrelkit/FileName.h"

#include <QtTest>

using namespace kestrelkit;

class FileNameTest : public QObject {
    Q_OBJECT

private slots:
    // Whatever bytes a name holds, the text read from it names the same bytes again.
    void bytesSurviveTheTripThroughText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("/usr/share/applications/gimp.desktop")
                               << QStringLiteral("/usr/share/applications/gimp.desktop");
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xf0\x9f\x9a\x80.desktop")
                               << QStringLiteral(u"café 🚀.desktop");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.desktop")
                                 << QStringLiteral(u"caf\uFFFD.desktop");
        QTest::newRow("lone continuation") << QByteArray("a\x80z") << QStringLiteral(u"a\uFFFDz");
        // Each byte of a malformed sequence shows as its own U+FFFD: two bytes here give two,
        // three give three, and four give four.
        QTest::newRow("overlong slash")
            << QByteArray("a\xc0\xafz") << QStringLiteral(u"a\uFFFD\uFFFDz");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << QStringLiteral(u"\uFFFD\uFFFD\uFFFD");
        QTest::newRow("cut short at the end")
            << QByteArray("ab\xe2\x82") << QStringLiteral(u"ab\uFFFD\uFFFD");
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << QStringLiteral(u"\uFFFD\uFFFD\uFFFD\uFFFD");
        // A name that really holds a character used for kept bytes: U+F7E9 in UTF-8.
        QTest::newRow("stand-in character itself")
            << QByteArray("x\xef\x9f\xa9y") << QStringLiteral(u"x\uFFFD\uFFFD\uFFFDy");
        // A valid character outside the reserved range decodes and displays as itself.
        QTest::newRow("next to the stand-ins")
            << QByteArray("\xef\xa0\x80") << QStringLiteral(u"\uF800");
    }
    void bytesSurviveTheTripThroughText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        const QString text = decodeFileName(bytes);
        QCOMPARE(encodeFileName(text), bytes);
        // Through UTF-8 as the store and JSON keep text.
        QCOMPARE(encodeFileName(QString::fromUtf8(text.toUtf8())), bytes);
        QCOMPARE(displayFileName(text), shown);
        // Only names that are valid UTF-8 and display without U+FFFD are held to matching fromUtf8
        // exactly.
        if (QString::fromUtf8(bytes).toUtf8() == bytes &&
            !shown.contains(QChar::ReplacementCharacter))
            QCOMPARE(text, QString::fromUtf8(bytes)); // valid names read as before
    }

    void fileUrlNamesTheBytes()
    {
        // The non-UTF-8 byte comes out as %E9, the byte itself, next to the encoded space and '#'.
        QCOMPARE(fileUrl(decodeFileName("/tmp/caf\xe9 #1.desktop")),
                 QStringLiteral("file:///tmp/caf%E9%20%231.desktop"));
        QCOMPARE(QUrl(fileUrl(QStringLiteral(u"/tmp/café"))).toLocalFile(),
                 QStringLiteral(u"/tmp/café"));
    }
};

QTEST_GUILESS_MAIN(FileNameTest)
#include "FileNameTest.moc"
