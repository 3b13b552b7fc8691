/*
 * Checks Calculator::evaluate three ways. First, a table of inputs gives the exact text of each
 * result, where an empty text means rejection and NaN is a result of its own. Second, inputs of up
 * to a million characters must still give the right answer. Third, 200000 random short inputs are
 * compared with ReferenceCalculator. The reference works on a flat list of token texts: tokenize,
 * rewrite prefix forms and per cents as bracketed binary steps, validate, bracket by precedence,
 * then evaluate the fully bracketed list recursively.
 */
#include "velmora/launcher/Calculator.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <functional>

using velmora::Calculator;
using velmora::Decimal;
using velmora::decimalText;

namespace {

// The evaluation written the plain way, an array of token texts that every pass scans and
// inserts into, for comparison with the linked implementation on random short input.
class ReferenceCalculator {
public:
    // nullopt: rejected; "skip": a case this reference does not compute.
    std::optional<QString> evaluate(const QString &input)
    {
        // Only ASCII space and tab are removed here; a line break or any other character then
        // fails the alphabet check below.
        QString text;
        for (QChar c : input) {
            if (c != u' ' && c != u'\t')
                text.append(c);
        }
        for (QChar c : text) {
            if (!QStringView(u"+-*/^\u221A%[]{}()1234567890.").contains(c))
                return std::nullopt;
        }
        // Example "-5+2": the tokens are -,5,+,2. Rewrite makes them (,0,-,5,),+,2, group wraps
        // the sum to give ((0-5)+2), and build returns -3.
        QStringList t = tokenize(text);
        rewrite(t);
        if (!validate(t))
            return std::nullopt;
        group(t);
        // After validation a lone token can only be a number, since a lone bracket or operator is
        // rejected. Its text is printed directly: ".5" gives 0.5 and "5." gives 5.
        if (t.size() == 1)
            return decimalText(Decimal(t[0].toStdString()));
        qsizetype pos = 0;
        // Cleared for each input; apply sets it when an exponent is too large for this reference
        // to multiply out.
        m_skip = false;
        const std::optional<Decimal> value = build(t, pos);
        if (m_skip)
            return QStringLiteral("skip");
        if (!value)
            return std::nullopt;
        return decimalText(*value);
    }

private:
    static bool isOperator(const QString &s)
    {
        return s.size() == 1 && QStringView(u"+-*/^\u221A%").contains(s[0]);
    }
    // Any run of digits and dots counts here, including "." and "1.2.3"; validate rejects those
    // two forms.
    static bool isNumber(const QString &s)
    {
        if (s.isEmpty())
            return false;
        for (QChar c : s) {
            if (!QStringView(u"1234567890.").contains(c))
                return false;
        }
        return true;
    }
    // Each operator and bracket becomes a token, and the text between them becomes one number
    // token. Square and curly brackets are then turned into round ones, so "[1+2]*{3+4}" reads as
    // (1+2)*(3+4).
    static QStringList tokenize(const QString &text)
    {
        QStringList tokens;
        QString pending;
        for (QChar c : text) {
            if (isOperator(QString(c)) || QStringView(u"[]{}()").contains(c)) {
                if (!pending.isEmpty())
                    tokens.append(pending);
                pending.clear();
                tokens.append(QString(c));
            } else {
                pending.append(c);
            }
        }
        if (!pending.isEmpty())
            tokens.append(pending);
        for (QString &s : tokens) {
            if (s == u"[" || s == u"{")
                s = QStringLiteral("(");
            if (s == u"]" || s == u"}")
                s = QStringLiteral(")");
        }
        return tokens;
    }
    // Returns the index of the ")" closing the "(" at i, tracked by depth, or -1 when it is never
    // closed. matchBackward mirrors this from a ")".
    static qsizetype matchForward(const QStringList &t, qsizetype i)
    {
        int depth = 0;
        for (; i < t.size(); ++i) {
            depth += t[i] == u"(" ? 1 : t[i] == u")" ? -1 : 0;
            if (depth == 0)
                return i;
        }
        return -1;
    }
    static qsizetype matchBackward(const QStringList &t, qsizetype i)
    {
        int depth = 0;
        for (; i >= 0; --i) {
            depth += t[i] == u")" ? 1 : t[i] == u"(" ? -1 : 0;
            if (depth == 0)
                return i;
        }
        return -1;
    }
    // Turns prefix forms into binary ones, so every operator later has two operands. A minus is
    // unary at the start or after anything but a number, ")" or another minus. A unary minus or
    // root gets "(0" before it and ")" after its operand. A "%" becomes "/100", bracketed with its
    // operand, so "50%" turns into (50/100). An unclosed bracket ends the rewrite early, and
    // validate then rejects the list.
    static void rewrite(QStringList &t)
    {
        qsizetype i = 0;
        while (i < t.size()) {
            const QString tok = t[i];
            if ((tok == u"\u221A" || tok == u"-") && i + 1 < t.size()) {
                // A root is unary unless "0" precedes it. For "3√16", the 3 is not "0", so the
                // tokens become 3(0√16), which validate rejects for a number before "(". "0√16"
                // stays a binary root that apply reads as √16 = 4.
                const bool unary =
                    tok == u"\u221A"
                        ? !(i > 0 && t[i - 1] == u"0")
                        : (i == 0 || !(isNumber(t[i - 1]) || t[i - 1] == u")" || t[i - 1] == u"-"));
                if (unary) {
                    qsizetype end = i + 1;
                    if (t[end] == u"(" && (end = matchForward(t, end)) < 0)
                        return;
                    t.insert(end + 1, QStringLiteral(")"));
                    t.insert(i, QStringLiteral("0"));
                    t.insert(i, QStringLiteral("("));
                    // Steps over the inserted "(" and "0", so the same operator is seen again, now
                    // as binary, and is not rewritten twice.
                    i += 2;
                    continue;
                }
            } else if (tok == u"%" && i > 0) {
                qsizetype start = i - 1;
                if (t[start] == u")" && (start = matchBackward(t, start)) < 0)
                    return;
                t[i] = QStringLiteral("/");
                t.insert(i + 1, QStringLiteral("100"));
                t.insert(i + 2, QStringLiteral(")"));
                t.insert(start, QStringLiteral("("));
                // i lands on the inserted "100", so a following "%" takes the whole bracket as its
                // operand: "50%%" becomes ((50/100)/100), which is 0.005.
                i += 2;
                continue;
            }
            ++i;
        }
    }
    // Rejects a depth that goes below zero or ends above it, and a number that is a lone dot or
    // holds two dots. It also rejects an operator at either end or followed by another, and "("
    // after a number or before an operator. Likewise ")" after an operator or before a number
    // fails, as does any group shorter than three tokens, such as "(5)".
    static bool validate(const QStringList &t)
    {
        if (t.isEmpty())
            return false;
        int depth = 0;
        const auto at = [&](qsizetype i) { return i >= 0 && i < t.size() ? t[i] : QString(); };
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QString &s = t[i];
            if (isNumber(s) && (s == u"." || s.count(u'.') > 1))
                return false;
            if (isOperator(s) && (i == 0 || i == t.size() - 1 || isOperator(at(i + 1))))
                return false;
            if (s == u"(") {
                ++depth;
                if (i == t.size() - 1 || isOperator(at(i + 1)) || isNumber(at(i - 1)) ||
                    at(i + 1) == u")" || at(i + 2) == u")" || at(i + 3) == u")")
                    return false;
            }
            if (s == u")") {
                if (--depth < 0)
                    return false;
                if (i == 0 || isOperator(at(i - 1)) || isNumber(at(i + 1)))
                    return false;
            }
        }
        return depth == 0;
    }
    // Brackets each binary operator with its two operands, one precedence level at a time from
    // power and root down to sum. Each level is scanned left to right, so "8/4/2" becomes
    // ((8/4)/2). An operator whose single-token neighbours already sit inside "(" and ")" is left
    // alone.
    static void group(QStringList &t)
    {
        const QStringList levels[] = {{QStringLiteral("^"), QStringLiteral("\u221A")},
                                      {QStringLiteral("*"), QStringLiteral("/")},
                                      {QStringLiteral("+"), QStringLiteral("-")}};
        for (const QStringList &level : levels) {
            qsizetype i = 0;
            while (i < t.size()) {
                if (!level.contains(t[i]) ||
                    (i >= 2 && t[i - 2] == u"(" && i + 2 < t.size() && t[i + 2] == u")")) {
                    ++i;
                    continue;
                }
                const qsizetype start = t[i - 1] == u")" ? matchBackward(t, i - 1) : i - 1;
                const qsizetype end = t[i + 1] == u"(" ? matchForward(t, i + 1) : i + 1;
                t.insert(end + 1, QStringLiteral(")"));
                t.insert(start, QStringLiteral("("));
                // Moves past the inserted "(" onto the operand after this operator.
                i += 2;
            }
        }
    }
    // Reads one bracket level from pos, keeping the last operator seen. Numbers and nested results
    // become children, and a ")" ends the level once consumed. The list's final ")" is never read,
    // since the loop stops one token short. Two children with no operator, as in "(1+2)(3+4)",
    // reach apply with an empty operator and give nullopt.
    std::optional<Decimal> build(const QStringList &t, qsizetype &pos)
    {
        std::vector<Decimal> children;
        QString op;
        while (pos < t.size() - 1) {
            const QString tok = t[pos++];
            if (isNumber(tok)) {
                children.emplace_back(tok.toStdString());
            } else if (isOperator(tok)) {
                op = tok;
            } else if (tok == u"(") {
                const std::optional<Decimal> sub = build(t, pos);
                if (!sub)
                    return std::nullopt;
                children.push_back(*sub);
            } else {
                break;
            }
        }
        if (children.size() == 1)
            return children[0];
        if (children.empty())
            return std::nullopt;
        return apply(op, children[0], children[1]);
    }
    std::optional<Decimal> apply(const QString &op, const Decimal &a, const Decimal &b)
    {
        const Decimal nan = velmora::decimalNaN();
        // Any overflow to infinity is reported as NaN, the same as division by zero.
        const auto fin = [&](const Decimal &v) {
            return boost::multiprecision::isinf(v) ? nan : v;
        };
        if (op == u"+")
            return fin(a + b);
        if (op == u"-")
            return fin(a - b);
        if (op == u"*")
            return fin(a * b);
        if (op == u"/")
            return b.is_zero() ? nan : fin(a / b);
        if (op == u"\u221A") {
            if (b < 0)
                return nan;
            // The root goes through double and prints its shortest text, so "√2" gives
            // 1.4142135623730951 rather than 38 digits.
            const double root = std::sqrt(b.convert_to<double>());
            return Decimal(
                QString::number(root, 'g', QLocale::FloatingPointShortest).toStdString());
        }
        if (op == u"^") {
            // The exponent is truncated, so "2^3.7" is 2^3 = 8. Above 2000 in size the case is
            // marked skip, and the 0 returned is never compared.
            const Decimal n = boost::multiprecision::trunc(b);
            if (boost::multiprecision::abs(n) > 2000) {
                m_skip = true;
                return Decimal(0);
            }
            Decimal r = 1;
            for (int k = 0; k < boost::multiprecision::abs(n).convert_to<int>(); ++k)
                r *= a;
            // A negative exponent divides 1 by the product; a zero product, as in "0^-1", gives
            // NaN.
            if (n < 0)
                return r.is_zero() ? nan : fin(Decimal(1) / r);
            return fin(r);
        }
        return std::nullopt;
    }

    bool m_skip = false;
};

// Equal texts, or numbers that differ only in the last of 38 digits (the order of rounding
// in a long power may differ).
bool sameResult(const QString &a, const QString &b)
{
    if (a == b)
        return true;
    // A NaN matches only an identical "NaN" text, already caught above.
    if (a == u"NaN" || b == u"NaN")
        return false;
    const Decimal x(a.toStdString());
    const Decimal y(b.toStdString());
    const Decimal scale = std::max(boost::multiprecision::abs(x), boost::multiprecision::abs(y));
    // The difference may be at most 1e-36 of the larger magnitude.
    return boost::multiprecision::abs(x - y) <= scale * Decimal("1e-36");
}

} // namespace

class CalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void operatorRawValues();
    void hugeInputStaysBounded_data();
    void hugeInputStaysBounded();
    void agreesWithPlainEvaluation();
};

void CalculatorTest::evaluate_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected"); // the result's text; empty: none

    // The examples.
    QTest::newRow("precedence") << "2 + 3 * 4"
                                << "14";
    QTest::newRow("brackets") << "(2+3)*4"
                              << "20";
    QTest::newRow("leading negation") << "-5+2"
                                      << "-3";
    QTest::newRow("negation after operator") << "2*-3"
                                             << "-6";
    QTest::newRow("square root") << "\u221A16"
                                 << "4";
    QTest::newRow("power of root") << "2^\u221A16"
                                   << "16";
    QTest::newRow("per cent") << "50%"
                              << "0.5";
    QTest::newRow("per cent of product") << "200*10%"
                                         << "20";
    QTest::newRow("bracket kinds mix") << "[1+2]*{3+4}"
                                       << "21";

    // The edge cases.
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only spaces") << "   \t "
                                 << "";
    QTest::newRow("single number") << "5"
                                   << "5";
    QTest::newRow("leading dot") << ".5"
                                 << "0.5";
    QTest::newRow("two dots") << "1.2.3"
                              << "";
    QTest::newRow("lone dot") << "."
                              << "";
    QTest::newRow("one-token group") << "(5)"
                                     << "";
    QTest::newRow("group") << "(1+2)"
                           << "3";
    QTest::newRow("double group") << "((1+2))"
                                  << "3";
    QTest::newRow("number before bracket") << "2(3)"
                                           << "";
    QTest::newRow("number after bracket") << "(1+2)3"
                                          << "";
    QTest::newRow("two operators") << "5--3"
                                   << "";
    QTest::newRow("negation after bracket") << "5-(-3)"
                                            << "8";
    QTest::newRow("exponent truncated") << "2^3.7"
                                        << "8";
    QTest::newRow("division by zero") << "1/0"
                                      << "NaN";
    QTest::newRow("root alone") << "\u221A"
                                << "";
    QTest::newRow("per cent first") << "%5"
                                    << "";
    QTest::newRow("inner spaces") << "1 2 + 3"
                                  << "15";

    // Grouping and the rewrites.
    QTest::newRow("power left to right") << "2^3^2"
                                         << "64";
    QTest::newRow("division left to right") << "8/4/2"
                                            << "1";
    QTest::newRow("subtraction left to right") << "10-4-3"
                                               << "3";
    QTest::newRow("trailing dot") << "5."
                                  << "5";
    QTest::newRow("root of group") << "\u221A(9+7)"
                                   << "4";
    QTest::newRow("root after zero") << "0\u221A16"
                                     << "4";
    QTest::newRow("root after number") << "3\u221A16"
                                       << "";
    QTest::newRow("negated group") << "-(2+3)*2"
                                   << "-10";
    QTest::newRow("per cent of group") << "(10+40)%"
                                       << "0.5";
    QTest::newRow("double per cent") << "50%%"
                                     << "0.005";
    // Each "%" divides the whole bracket once more: 50 / 100^3 = 0.00005, doubled to 0.0001, plus
    // 1.
    QTest::newRow("per cent run of group, then more") << "(10+40)%%%*2+1"
                                                      << "1.0001";
    // The per cents bind to 30000 before the power: 30000/100/100 = 3, so 2^3 = 8.
    QTest::newRow("per cent run as exponent") << "2^30000%%"
                                              << "8";
    QTest::newRow("per cent run after operator") << "5+%%"
                                                 << "";
    QTest::newRow("per cent run first") << "%%5"
                                        << "";
    QTest::newRow("negative exponent") << "2^-2"
                                       << "0.25";
    QTest::newRow("zero to the zero") << "0^0"
                                      << "1";
    QTest::newRow("zero to a negative power") << "0^-1"
                                              << "NaN";
    QTest::newRow("root of negative") << "\u221A(0-4)"
                                      << "NaN";
    QTest::newRow("root through double") << "\u221A2"
                                         << "1.4142135623730951";
    // Shows the 38 significant digits a result is printed to.
    QTest::newRow("third") << "1/3"
                           << "0.33333333333333333333333333333333333333";
    QTest::newRow("decimal sum exact") << "0.1+0.2"
                                       << "0.3";
    QTest::newRow("large as exponent form") << "10^40"
                                            << "1e+40";
    QTest::newRow("negative zero prints as zero") << "0*-3"
                                                  << "0";
    QTest::newRow("two groups without operator") << "(1+2)(3+4)"
                                                 << "";
    QTest::newRow("letters") << "2+x"
                             << "";
    QTest::newRow("equals sign") << "2+3="
                                 << "";
    QTest::newRow("comma") << "1,5+1"
                           << "";
    QTest::newRow("line break") << "1+\n2"
                                << "";
    QTest::newRow("tab removed") << "1\t+\t2"
                                 << "3";
    QTest::newRow("no-break space removed") << "1\u00A0+ 2"
                                            << "3";
    QTest::newRow("unclosed bracket") << "(1+2"
                                      << "";
    QTest::newRow("unopened bracket") << "1+2)"
                                      << "";
    QTest::newRow("unclosed negated bracket") << "-(1+2"
                                              << "";
    QTest::newRow("operator before close") << "(1+)"
                                           << "";

    // Mended: a ")" before its "(" once passed because the depth only had to end at 0.
    QTest::newRow("close before open") << "1+2)+(3+4"
                                       << "";

    // Mended: overflow is NaN at once, however large the exponent.
    QTest::newRow("huge exponent") << "9^99999999"
                                   << "NaN";
    QTest::newRow("huge negative exponent") << "9^-99999999"
                                            << "0";
    QTest::newRow("exponent past 2^62") << "2^99999999999999999999"
                                        << "NaN";
    QTest::newRow("one to a huge power") << "1^99999999999999999999"
                                         << "1";
    QTest::newRow("minus one to an odd huge power") << "(0-1)^99999999999999999999"
                                                    << "-1";
    QTest::newRow("minus one to an even huge power") << "(0-1)^99999999999999999998"
                                                     << "1";
    QTest::newRow("fraction to a huge power") << "0.5^99999999999999999999"
                                              << "0";
    QTest::newRow("product overflow") << "(10^60000000)*(10^60000000)"
                                      << "NaN";
    QTest::newRow("root beyond double range") << "\u221A(10^400)"
                                              << "1e+200";
}

void CalculatorTest::evaluate()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const std::optional<Decimal> value = Calculator().evaluate(input);
    // A rejected input compares as the empty text, while NaN comes back as a value whose text is
    // "NaN".
    QCOMPARE(value ? decimalText(*value) : QString(), expected);
}

void CalculatorTest::operatorRawValues()
{
    QStringList raw;
    // Every operator must round-trip through its one-character raw value. The raw values, joined
    // in kAllOperators order, must spell the seven symbols.
    for (velmora::Operator op : velmora::kAllOperators) {
        raw.append(velmora::rawValue(op));
        QCOMPARE(velmora::operatorFromRawValue(raw.last()[0]), op);
    }
    QCOMPARE(raw.join(QString()), QStringLiteral("+-*/^\u221A%"));
    QVERIFY(!velmora::operatorFromRawValue(u'x'));
}

void CalculatorTest::hugeInputStaysBounded_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    const int n = 100000;
    QTest::newRow("100000 nested brackets")
        << QString(n, u'(') + QStringLiteral("1+2") + QString(n, u')') << "3";
    QTest::newRow("100000 unclosed brackets") << QString(n, u'(') + QStringLiteral("1+2") << "";
    QTest::newRow("100000 negations of groups")
        << QStringLiteral("-(").repeated(n) + QStringLiteral("1+1") + QString(n, u')') << "2";
    QTest::newRow("100000 square roots") << QString(n, QChar(0x221A)) + QStringLiteral("16") << "";
    QTest::newRow("50000 sums") << QStringLiteral("1+").repeated(50000) + QStringLiteral("1")
                                << "50001";
    // Each "%" divides by 100, so 50000 of them give 100^-50000 = 1e-100000.
    QTest::newRow("50000 per cents") << QStringLiteral("1") + QString(50000, u'%') << "1e-100000";
    // The million per cents shrink 50 far below the last of the 38 printed digits, so adding 1
    // prints just 1.
    QTest::newRow("a million per cents, then more")
        << QStringLiteral("50") + QString(1000000, u'%') + QStringLiteral("*2%%+1") << "1";
    // 10^100000 - 1 plus 1 is exactly 10^100000, printed in exponent form.
    QTest::newRow("100000-digit number")
        << QString(100000, u'9') + QStringLiteral("+1") << "1e+100000";
}

// Each of these once either recursed 100,000 frames deep or walked the list on every
// insertion; now they finish well inside a keystroke. The time is measured in bench/launcher.
void CalculatorTest::hugeInputStaysBounded()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const std::optional<Decimal> value = Calculator().evaluate(input);
    QCOMPARE(value ? decimalText(*value) : QString(), expected);
}

void CalculatorTest::agreesWithPlainEvaluation()
{
    // Digits 0, 1, 2 and 9, the brackets, plus and minus appear twice, which makes them more
    // likely to be drawn.
    static const QString alphabet = QStringLiteral("0123456789.+-*/^\u221A%()[] 0129()+-");
    // A fixed seed makes every run draw the same inputs, so a failure can be reproduced.
    QRandomGenerator random(20261211);
    ReferenceCalculator reference;
    Calculator calculator;
    int accepted = 0;
    for (int round = 0; round < 200000; ++round) {
        QString input;
        const int length = 1 + random.bounded(12);
        for (int i = 0; i < length; ++i)
            input.append(alphabet[random.bounded(int(alphabet.size()))]);
        const std::optional<QString> expected = reference.evaluate(input);
        // Powers with exponents beyond 2000 are left out, since the reference does not compute
        // them.
        if (expected == u"skip")
            continue;
        const std::optional<Decimal> value = calculator.evaluate(input);
        const std::optional<QString> actual =
            value ? std::optional<QString>(decimalText(*value)) : std::nullopt;
        // Both sides must accept or both reject, and accepted results must match up to the last
        // digit. The message shows the input and both results.
        QVERIFY2(actual.has_value() == expected.has_value() &&
                     (!actual || sameResult(*actual, *expected)),
                 qPrintable(QStringLiteral("%1: %2 vs reference %3")
                                .arg(input, actual.value_or(QStringLiteral("none")),
                                     expected.value_or(QStringLiteral("none")))));
        // Reached only after the check above passed, so this counts inputs both sides accepted.
        accepted += actual ? 1 : 0;
    }
    // Enough of the random input must be accepted for the comparison to mean something.
    QVERIFY2(accepted > 5000, qPrintable(QString::number(accepted)));
}

QTEST_GUILESS_MAIN(CalculatorTest)
#include "CalculatorTest.moc"
