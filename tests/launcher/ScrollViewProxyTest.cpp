/*
 * Drives ScrollViewProxy against a fake scroll target with a fixed 400 x 300 viewport over a 400 x
 * 2000 document that records each scroll request. The proxy keeps a registry of frames by
 * identifier; scrollTo turns a registered frame or a document edge into a viewport-sized rectangle
 * through the alignment rules checked in targetRect, and hands it to the attached view. Failures
 * are reported through the message callback given at construction. Copies share the registry and
 * the view, the view is held weakly, and the offset publisher follows whichever view is attached.
 */
#include "velmora/launcher/ScrollViewProxy.h"

#include "velmora/launcher/ScrollTarget.h"

#include <QSignalSpy>
#include <QTest>

using velmora::Alignment;
using velmora::ScrollId;
using velmora::ScrollViewProxy;

// Lets Alignment travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(velmora::Alignment)

namespace {

// A scroll area of fixed geometry that records what it is asked to scroll to.
class FakeScrollTarget : public velmora::ScrollTarget {
public:
    // Viewport size before insets; the expected origins in the test rows assume 400 x 300.
    QSizeF visible{400, 300};
    QMarginsF insets;
    QSizeF document{400, 2000};
    QPointF offsetNow;
    struct Request {
        QRectF rect;
        bool animated;
    };
    // One entry per scrollRectToVisible call, in call order, so tests can check both the rectangle
    // and the animated flag.
    QList<Request> requests;

    QSizeF visibleSize() const override { return visible; }
    QMarginsF contentInsets() const override { return insets; }
    QSizeF documentSize() const override { return document; }
    QPointF contentOffset() const override { return offsetNow; }
    void scrollRectToVisible(const QRectF &rect, bool animated) override
    {
        requests.append({rect, animated});
    }
    // Stands in for a user scroll: the new offset is stored and announced the way a real view
    // would.
    void moveTo(QPointF offset)
    {
        offsetNow = offset;
        emit contentOffsetChanged(offset);
    }
};

} // namespace

class ScrollViewProxyTest : public QObject {
    Q_OBJECT

private slots:
    void targetRect_data();
    void targetRect();
    void targetIsFrameWithoutScrollView();
    void scrollToRegisteredId();
    void messages_data();
    void messages();
    void identifiersOfDifferentTypesNeverMatch();
    void laterRegistrationWins();
    void getPosition();
    void scrollToEdge_data();
    void scrollToEdge();
    void edgeWithoutScrollViewDoesNothing();
    void copiesShareRegistryAndView();
    void scrollViewIsHeldWeakly();
    void offsetFollowsAttachedView();
};

void ScrollViewProxyTest::targetRect_data()
{
    QTest::addColumn<QRectF>("frame");
    QTest::addColumn<Alignment>("alignment");
    QTest::addColumn<QSizeF>("document");
    QTest::addColumn<QMarginsF>("insets");
    QTest::addColumn<QPointF>("origin");

    // Viewport 400 x 300; a wide document so that x is not clamped away.
    const QSizeF wide(2000, 2000);
    // Traced for center: x = 850 - 400/2 = 650 and y = 940 - 300/2 = 790; leading puts x at the
    // tile's left edge 800, trailing at its right edge minus the width, 900 - 400 = 500; top puts
    // y at 900 and bottom at 980 - 300 = 680.
    const QRectF tile(800, 900, 100, 80); // centre (850, 940)
    QTest::newRow("center") << tile << Alignment::center << wide << QMarginsF()
                            << QPointF(650, 790);
    QTest::newRow("leading") << tile << Alignment::leading << wide << QMarginsF()
                             << QPointF(800, 790);
    QTest::newRow("trailing") << tile << Alignment::trailing << wide << QMarginsF()
                              << QPointF(500, 790);
    // Top and bottom alone keep the horizontal centring, so x stays 650.
    QTest::newRow("top") << tile << Alignment::top << wide << QMarginsF() << QPointF(650, 900);
    QTest::newRow("bottom") << tile << Alignment::bottom << wide << QMarginsF()
                            << QPointF(650, 680);
    QTest::newRow("topLeading") << tile << Alignment::topLeading << wide << QMarginsF()
                                << QPointF(800, 900);
    QTest::newRow("topTrailing") << tile << Alignment::topTrailing << wide << QMarginsF()
                                 << QPointF(500, 900);
    QTest::newRow("bottomLeading")
        << tile << Alignment::bottomLeading << wide << QMarginsF() << QPointF(800, 680);
    QTest::newRow("bottomTrailing")
        << tile << Alignment::bottomTrailing << wide << QMarginsF() << QPointF(500, 680);

    // A tile above the view, centred, would need a negative origin: 0 instead.
    QTest::newRow("center clamps at 0")
        << QRectF(0, 20, 100, 80) << Alignment::center << wide << QMarginsF() << QPointF(0, 0);
    // A header near the end of a short document stops at document height - viewport height.
    QTest::newRow("top clamps at the end") << QRectF(0, 550, 400, 30) << Alignment::top
                                           << QSizeF(400, 600) << QMarginsF() << QPointF(0, 300);
    // A document shorter than the viewport keeps origin 0 whatever the alignment.
    QTest::newRow("short document, bottom") << QRectF(0, 150, 100, 50) << Alignment::bottomTrailing
                                            << QSizeF(200, 250) << QMarginsF() << QPointF(0, 0);
    // Document 200 x 250 against a 400 x 300 viewport leaves no scroll range, so x and y stay 0
    // although top alone would put y at 150.
    QTest::newRow("short document, top") << QRectF(150, 150, 50, 50) << Alignment::top
                                         << QSizeF(200, 250) << QMarginsF() << QPointF(0, 0);
    // Insets shrink the viewport: 400-10-30 = 360 wide, 300-40-20 = 240 high.
    QTest::newRow("insets") << tile << Alignment::center << wide << QMarginsF(10, 40, 30, 20)
                            << QPointF(670, 820);
}

void ScrollViewProxyTest::targetRect()
{
    QFETCH(QRectF, frame);
    QFETCH(Alignment, alignment);
    QFETCH(QSizeF, document);
    QFETCH(QMarginsF, insets);
    QFETCH(QPointF, origin);
    FakeScrollTarget view;
    view.document = document;
    view.insets = insets;
    ScrollViewProxy proxy;
    proxy.attachScrollView(&view);
    // Each expected rectangle is the inset viewport at the row's origin; for the insets row that
    // is 360 x 240, and the tile centre gives 850 - 180 = 670 and 940 - 120 = 820.
    const QSizeF viewport(view.visible.width() - insets.left() - insets.right(),
                          view.visible.height() - insets.top() - insets.bottom());
    QCOMPARE(proxy.targetRect(frame, alignment), QRectF(origin, viewport));
}

void ScrollViewProxyTest::targetIsFrameWithoutScrollView()
{
    const ScrollViewProxy proxy;
    const QRectF frame(800, 900, 100, 80);
    // With no scroll view there is no viewport to fit, so the frame comes back unchanged.
    QCOMPARE(proxy.targetRect(frame, Alignment::center), frame);
}

void ScrollViewProxyTest::scrollToRegisteredId()
{
    FakeScrollTarget view;
    QStringList messages;
    ScrollViewProxy proxy([&messages](const QString &m) { messages.append(m); });
    proxy.attachScrollView(&view);
    proxy.setFrame(QStringLiteral("/usr/share/applications/firefox.desktop"),
                   QRectF(0, 1000, 100, 80));
    // Top puts y at the frame's 1000 and centres x at 50 - 200, clamped to 0; center puts y at
    // 1040 - 150 = 890. Both lie inside the 2000 - 300 = 1700 range.
    proxy.scrollTo(QStringLiteral("/usr/share/applications/firefox.desktop"), Alignment::top, true);
    proxy.scrollTo(QStringLiteral("/usr/share/applications/firefox.desktop"), Alignment::center,
                   false);
    QCOMPARE(view.requests.size(), 2);
    QCOMPARE(view.requests[0].rect, QRectF(0, 1000, 400, 300));
    QCOMPARE(view.requests[0].animated, true);
    QCOMPARE(view.requests[1].rect, QRectF(0, 890, 400, 300));
    QCOMPARE(view.requests[1].animated, false);
    QCOMPARE(messages, QStringList());
}

void ScrollViewProxyTest::messages_data()
{
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("message");

    // With no view only the missing view is reported, although Missing.app is unknown as well.
    QTest::newRow("no scroll view") << false << "No scroll view";
    // With a view, the unknown id is quoted inside the message.
    QTest::newRow("unknown id") << true << "ID (Missing.app) not found.";
}

void ScrollViewProxyTest::messages()
{
    QFETCH(bool, attached);
    QFETCH(QString, message);
    FakeScrollTarget view;
    QStringList messages;
    ScrollViewProxy proxy([&messages](const QString &m) { messages.append(m); });
    if (attached)
        proxy.attachScrollView(&view);
    proxy.scrollTo(QStringLiteral("Missing.app"), Alignment::center, false);
    QCOMPARE(messages, QStringList{message});
    QVERIFY(view.requests.isEmpty());
}

void ScrollViewProxyTest::identifiersOfDifferentTypesNeverMatch()
{
    FakeScrollTarget view;
    QStringList messages;
    ScrollViewProxy proxy([&messages](const QString &m) { messages.append(m); });
    proxy.attachScrollView(&view);
    const QUuid uuid = QUuid::createUuid();
    proxy.updateFrames({{3, QRectF(0, 300, 10, 10)},
                        {QStringLiteral("4"), QRectF(0, 400, 10, 10)},
                        {uuid, QRectF(0, 500, 10, 10)}});
    // An int and a qint64 with the same value find the same frame, while the string "3" does not.
    QCOMPARE(proxy.getPosition(3), 300.0);
    QCOMPARE(proxy.getPosition(qint64(3)), 300.0);
    QCOMPARE(proxy.getPosition(QStringLiteral("3")), 0.0);
    // Numeric 4 misses the string "4", and a QUuid misses its own text form; an id that is not
    // found gives position 0.
    QCOMPARE(proxy.getPosition(4), 0.0);
    QCOMPARE(proxy.getPosition(QStringLiteral("4")), 400.0);
    QCOMPARE(proxy.getPosition(uuid), 500.0);
    QCOMPARE(proxy.getPosition(uuid.toString(QUuid::WithoutBraces)), 0.0);

    // The string "3" is not found even though the integer 3 is registered, so nothing is scrolled.
    proxy.scrollTo(QStringLiteral("3"), Alignment::top, false);
    QCOMPARE(messages, QStringList{QStringLiteral("ID (3) not found.")});
    QVERIFY(view.requests.isEmpty());
}

void ScrollViewProxyTest::laterRegistrationWins()
{
    ScrollViewProxy proxy;
    proxy.updateFrames({{QStringLiteral("a"), QRectF(0, 10, 5, 5)},
                        {QStringLiteral("b"), QRectF(0, 20, 5, 5)},
                        {QStringLiteral("a"), QRectF(0, 30, 5, 5)}});
    // Within one list the last frame for a repeated id wins: 30, not 10.
    QCOMPARE(proxy.frame(QStringLiteral("a")), QRectF(0, 30, 5, 5));
    // A later list without "b" leaves its last frame in place.
    proxy.updateFrames({{QStringLiteral("a"), QRectF(0, 40, 5, 5)}});
    // updateFrames merges into the registry: "b", absent from the second list, keeps its frame.
    QCOMPARE(proxy.frame(QStringLiteral("b")), QRectF(0, 20, 5, 5));
}

void ScrollViewProxyTest::getPosition()
{
    ScrollViewProxy proxy; // no scroll view: still answers from the registry
    proxy.setFrame(7, QRectF(12, 345.5, 10, 10));
    // The position is the frame's y, 345.5, not its x of 12; an unregistered id answers 0.
    QCOMPARE(proxy.getPosition(7), 345.5);
    QCOMPARE(proxy.getPosition(8), 0.0);
}

void ScrollViewProxyTest::scrollToEdge_data()
{
    QTest::addColumn<Alignment>("alignment");
    QTest::addColumn<QPointF>("origin");

    QTest::newRow("top") << Alignment::top << QPointF(0, 0);
    // Bottom is the whole 2000 - 300 = 1700 range, center half of it at 850.
    QTest::newRow("bottom") << Alignment::bottom << QPointF(0, 1700);
    QTest::newRow("center") << Alignment::center << QPointF(0, 850);
    // Document and viewport are both 400 wide, so trailing has no room and x stays 0.
    QTest::newRow("bottomTrailing") << Alignment::bottomTrailing << QPointF(0, 1700);
}

void ScrollViewProxyTest::scrollToEdge()
{
    QFETCH(Alignment, alignment);
    QFETCH(QPointF, origin);
    FakeScrollTarget view; // 400 x 300 over 400 x 2000
    ScrollViewProxy proxy;
    proxy.attachScrollView(&view);
    proxy.scrollTo(alignment, true);
    QCOMPARE(view.requests.size(), 1);
    QCOMPARE(view.requests[0].rect, QRectF(origin, QSizeF(400, 300)));
    QCOMPARE(view.requests[0].animated, true);
}

void ScrollViewProxyTest::edgeWithoutScrollViewDoesNothing()
{
    QStringList messages;
    ScrollViewProxy proxy([&messages](const QString &m) { messages.append(m); });
    // Unlike scrolling to an id, an edge scroll with no view sends no message.
    proxy.scrollTo(Alignment::top, false);
    QCOMPARE(messages, QStringList());
}

void ScrollViewProxyTest::copiesShareRegistryAndView()
{
    FakeScrollTarget view;
    ScrollViewProxy proxy;
    // The copy is taken before attaching and registering, yet it sees both, so copies share state
    // rather than holding a snapshot.
    const ScrollViewProxy copy = proxy;
    proxy.attachScrollView(&view);
    proxy.setFrame(QStringLiteral("x"), QRectF(0, 600, 10, 10));
    QCOMPARE(copy.space(), proxy.space());
    QCOMPARE(copy.scrollView(), &view);
    QCOMPARE(copy.getPosition(QStringLiteral("x")), 600.0);
    QVERIFY(ScrollViewProxy().space() != proxy.space());
}

void ScrollViewProxyTest::scrollViewIsHeldWeakly()
{
    QStringList messages;
    ScrollViewProxy proxy([&messages](const QString &m) { messages.append(m); });
    proxy.setFrame(1, QRectF(0, 600, 10, 10));
    {
        FakeScrollTarget view;
        proxy.attachScrollView(&view);
        QCOMPARE(proxy.scrollView(), &view);
    }
    // The proxy's pointer reads null once the view is destroyed.
    QCOMPARE(proxy.scrollView(), nullptr);
    proxy.scrollTo(1, Alignment::top, false);
    // The frame for 1 is registered, so the message comes from the missing view alone.
    QCOMPARE(messages, QStringList{QStringLiteral("No scroll view")});
}

void ScrollViewProxyTest::offsetFollowsAttachedView()
{
    FakeScrollTarget first;
    first.offsetNow = QPointF(0, 120);
    FakeScrollTarget second;
    second.offsetNow = QPointF(0, 40);
    ScrollViewProxy proxy;
    QSignalSpy spy(proxy.offset(), &velmora::ScrollOffsetPublisher::offsetChanged);
    // Before any view is attached the published offset is the origin.
    QCOMPARE(proxy.offset()->offset(), QPointF(0, 0));

    proxy.attachScrollView(&first);
    // The attached view's offset reaches the publisher only after the event loop turns, hence
    // QTRY_COMPARE.
    QCOMPARE(spy.count(), 0); // replaced on the next turn of the main loop
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toPointF(), QPointF(0, 120));
    first.moveTo(QPointF(0, 200));
    // Moves of the attached view reach the publisher at once, adding the second signal.
    QCOMPARE(proxy.offset()->offset(), QPointF(0, 200));

    // Attaching the same view again publishes nothing; qWait gives the event loop 10 ms in which
    // it could have.
    proxy.attachScrollView(&first); // the same view: nothing new
    QTest::qWait(10);
    QCOMPARE(spy.count(), 2);

    proxy.attachScrollView(&second);
    QTRY_COMPARE(spy.count(), 3);
    QCOMPARE(proxy.offset()->offset(), QPointF(0, 40));
    first.moveTo(QPointF(0, 999)); // the old view no longer reports
    QCOMPARE(spy.count(), 3);
    second.moveTo(QPointF(0, 60));
    // Moves of the newly attached view publish at once, making the fourth signal.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(proxy.offset()->offset(), QPointF(0, 60));
}

QTEST_GUILESS_MAIN(ScrollViewProxyTest)
#include "ScrollViewProxyTest.moc"
