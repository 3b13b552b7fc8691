// One calculator evaluation per search keystroke: a realistic 200-character expression, and
// the worst cases someone can type or paste. Run with the release preset:
//   build/release/bench/launcher/bench_calc --benchmark_repetitions=9
//       --benchmark_report_aggregates_only=true
#include "velmora/launcher/Calculator.h"
#include "velmora/launcher/Dictionary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>

using velmora::Calculator;

namespace {

QString expressionOf200Characters()
{
    // 32 characters long. The loop fits six copies (192 characters), "1" makes 193, and seven
    // leading spaces bring the text to exactly 200.
    const QString piece = QStringLiteral("(12.5+3*4)^2/7-\u221A81+15%*(3-1.25)+");
    QString text;
    while (text.size() + piece.size() < 198)
        text += piece;
    text += QStringLiteral("1");
    while (text.size() < 200)
        text.prepend(u' ');
    return text;
}

// Evaluates once outside the timed loop and aborts if the input is accepted or rejected against
// expectation, so no figure is ever reported for the wrong code path.
void run(benchmark::State &state, const QString &text, bool accepted)
{
    const Calculator calculator;
    if (calculator.evaluate(text).has_value() != accepted) {
        std::cerr << "unexpected result for the benchmark input\n";
        std::abort();
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.evaluate(text));
    // The input length is reported next to each timing.
    state.counters["chars"] = double(text.size());
}

void BM_Calc200Characters(benchmark::State &state)
{
    run(state, expressionOf200Characters(), true);
}

void BM_CalcHugeExponent(benchmark::State &state)
{
    // Expected to be accepted, so this times the evaluation of an enormous power, not a rejection.
    run(state, QStringLiteral("9^99999999"), true);
}

void BM_Calc100000NestedBrackets(benchmark::State &state)
{
    // 100,000 levels of brackets around a sum, all closed, so the input is expected to be
    // accepted.
    run(state, QString(100000, u'(') + QStringLiteral("1+2") + QString(100000, u')'), true);
}

void BM_Calc100000NegatedGroups(benchmark::State &state)
{
    // Each level negates a bracketed group, 100,000 deep.
    run(state,
        QStringLiteral("-(").repeated(100000) + QStringLiteral("1+1") + QString(100000, u')'),
        true);
}

void BM_Calc50000Sums(benchmark::State &state)
{
    run(state, QStringLiteral("1+").repeated(50000) + QStringLiteral("1"), true);
}

void BM_Calc100000UnclosedBrackets(benchmark::State &state)
{
    // The same nesting with no closing brackets; the input is expected to be rejected, and this
    // times how long rejecting it takes.
    run(state, QString(100000, u'(') + QStringLiteral("1+2"), false);
}

// A pasted megabyte: a run of "%", against a megabyte of sums as the baseline.
void BM_CalcMegabytePercentRun(benchmark::State &state)
{
    // Two digits followed by a million percent signs, about a megabyte, expected to evaluate.
    run(state, QStringLiteral("50") + QString(1000000, u'%'), true);
}

void BM_CalcMegabyteSums(benchmark::State &state)
{
    // 500,000 additions, about the same size as the percent run, as its baseline.
    run(state, QStringLiteral("1+").repeated(500000) + QStringLiteral("1"), true);
}

void BM_CalcNotAnExpression(benchmark::State &state)
{
    // Plain text, which the calculator is expected to reject, as it would for most search
    // keystrokes.
    run(state, QStringLiteral("Safari"), false);
}

void BM_DictionaryLookup(benchmark::State &state)
{
    // Without the database, the benchmark is reported as skipped with this message instead of
    // timing a lookup that cannot succeed.
    if (!velmora::Dictionary::isAvailable()) {
        state.SkipWithError("WordNet database not installed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(velmora::Dictionary::definition(QStringLiteral("launch")));
}

} // namespace

// The units follow each input's size: microseconds for short inputs, milliseconds for the huge
// ones.
BENCHMARK(BM_Calc200Characters)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalcHugeExponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Calc100000NestedBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc100000NegatedGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc50000Sums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Calc100000UnclosedBrackets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcMegabytePercentRun)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcMegabyteSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcNotAnExpression)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DictionaryLookup)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
