// Translation of long Jet SQL texts: a chain of n additions and a UNION of two selects of n items each. The time
// per text should grow in proportion to n (the fitted complexity is printed as O(N)).
#include "platform/db/translator.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

void additions(benchmark::State& state) {
    const QString text = QStringLiteral("SELECT 1") + QStringLiteral("+1").repeated(state.range(0));
    qint64 run = 0;
    // Each run translates a text of its own, so that the translation cache does not answer.
    for (auto _ : state)
        benchmark::DoNotOptimize(db::translate(text + QStringLiteral(" AS x%1").arg(++run)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(additions)->RangeMultiplier(2)->Range(2048, 32768)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

void unionItems(benchmark::State& state) {
    QStringList a, b;
    for (int i = 0; i < state.range(0); ++i) {
        a << QStringLiteral("a%1").arg(i);
        b << QStringLiteral("b%1").arg(i);
    }
    const QString text = QStringLiteral("SELECT ") + a.join(u',') + QStringLiteral(" FROM t UNION SELECT ") + b.join(u',') +
                         QStringLiteral(" FROM u WHERE id=1");
    qint64 run = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::translate(text + QStringLiteral(" OR id=%1").arg(++run)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(unionItems)->RangeMultiplier(2)->Range(2048, 32768)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
