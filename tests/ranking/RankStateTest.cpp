/*
 * Checks that RankState survives a JSON round trip: toJson output read back by fromJson must give
 * equal visit maps and counters and bit-identical doubles. Malformed or incomplete documents must
 * give an empty optional. It also pins the default state as empty, with rank at the largest int64
 * value. Each data-driven slot pairs a _data function that builds rows with a test function that
 * fetches one row at a time.
 */
#include "velmora/ranking/RankState.h"

#include <QTest>

#include <cmath>
#include <cstring>

using velmora::ItemVisit;
using velmora::RankState;

// Registers RankState with Qt's meta-type system so it can be a QTest data column read by QFETCH.
Q_DECLARE_METATYPE(RankState)

namespace {
// Compares raw bytes instead of using ==, because == treats -0.0 and 0.0 as equal and would let a
// lost sign bit pass.
bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
} // namespace

class RankStateTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripsExactly_data()
    {
        QTest::addColumn<RankState>("state");
        QTest::newRow("initial") << RankState{};
        RankState many;
        // Each key maps to a list of visits, each built from an id and two numbers; QCOMPARE
        // checks the lists element by element.
        many.nextVisits["/Applications/Notes.app"] = {{"/Applications/Notes.app", 0, 1},
                                                      {"/Applications/Notes.app", 23, 7}};
        many.nextVisits["/usr/share/applications/org.gnome.Nautilus.desktop"] = {
            {"/usr/share/applications/org.gnome.Nautilus.desktop", 12, 4}};
        // Non-ASCII characters and embedded quotes check escaping, and the empty list checks that
        // a key with no visits is kept, not dropped.
        many.nextVisits["ünïcødé \"quoted\""] = {};
        many.visitNumber = 999;
        // Above the 32-bit range, so any narrowing of the count to int would show up here.
        many.numberOfVisits = 123456789012;
        // Has more digits than a double holds; only the bits of the resulting double must survive.
        many.timeOfLastVisit = 1765462738.123456789;
        // Has no short decimal form, so the writer must emit enough digits to restore the exact
        // bits.
        many.crfWeight = std::pow(2.0, -0.2) + 1.0 / 3.0;
        many.rank = 0;
        QTest::newRow("many entries, awkward doubles") << many;
        RankState tiny;
        tiny.crfWeight = 4.9406564584124654e-324; // smallest subnormal
        // Differs from 0.0 only in the sign bit, which sameBits catches.
        tiny.timeOfLastVisit = -0.0;
        // The smallest int64; with the default rank at the largest, both ends of the range are
        // covered.
        tiny.rank = std::numeric_limits<std::int64_t>::min();
        QTest::newRow("extremes") << tiny;
    }
    void roundTripsExactly()
    {
        QFETCH(RankState, state);
        const auto back = RankState::fromJson(state.toJson());
        QVERIFY(back.has_value());
        QCOMPARE(back->nextVisits, state.nextVisits);
        QCOMPARE(back->visitNumber, state.visitNumber);
        QCOMPARE(back->numberOfVisits, state.numberOfVisits);
        QCOMPARE(back->rank, state.rank);
        QVERIFY(sameBits(back->timeOfLastVisit, state.timeOfLastVisit));
        QVERIFY(sameBits(back->crfWeight, state.crfWeight));
    }

    void initialStateIsEmptyAndNeverRanked()
    {
        RankState s;
        QVERIFY(s.isEmpty());
        // The default rank is the largest int64 value.
        QCOMPARE(s.rank, std::int64_t(9223372036854775807));
        // Any nonzero visit count makes the state non-empty.
        s.numberOfVisits = 1;
        QVERIFY(!s.isEmpty());
    }

    void rejectsIncompleteOrGarbage_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("garbage") << QByteArray("\xff\xfe not json");
        QTest::newRow("array") << QByteArray("[]");
        // Every field is present and well typed except rank, so a missing rank alone must reject
        // the document.
        QTest::newRow("missing rank") << QByteArray(
            R"({"nextVisits":{},"visitNumber":0,"numberOfVisits":0,"timeOfLastVisit":0,"crfWeight":0})");
        // visitNumber is a quoted number; it is refused, not converted.
        QTest::newRow("string count") << QByteArray(
            R"({"nextVisits":{},"visitNumber":"0","numberOfVisits":0,"timeOfLastVisit":0,"crfWeight":0,"rank":1})");
        // One nested visit lacking its id rejects the whole document.
        QTest::newRow("visit without id") << QByteArray(
            R"({"nextVisits":{"a":[{"hour":1,"weekday":2}]},"visitNumber":0,"numberOfVisits":0,"timeOfLastVisit":0,"crfWeight":0,"rank":1})");
    }
    void rejectsIncompleteOrGarbage()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!RankState::fromJson(json).has_value());
    }
};

QTEST_GUILESS_MAIN(RankStateTest)
#include "RankStateTest.moc"
