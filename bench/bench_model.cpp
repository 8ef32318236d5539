// SPDX-FileCopyrightText: 2026 The Steerwise developers
// SPDX-License-Identifier: MIT

// The model per call: each solver, the arcsine, and one whole change sequence (limit,
// solve, check), against the bare trigonometry that the solvers are built on.
#include "geometry.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace steer;

namespace {

const Geometry kStart{635, 25, 96, 47.1756004};

// The reference: one tangent and one sine of angles in degrees, the least any solver does.
void BM_reference_tan_sin(benchmark::State& state)
{
    double rake = kStart.Rake;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rake);
        const double r = std::tan(rake * kPi / 180) + std::sin((90 - rake) * kPi / 180);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_reference_tan_sin);

template <double (*Solve)(const Geometry&)> void BM_solver(benchmark::State& state)
{
    Geometry g = kStart;
    for (auto _ : state) {
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(Solve(g));
    }
}
BENCHMARK(BM_solver<FINDOFFSET>)->Name("FINDOFFSET");
BENCHMARK(BM_solver<FINDTRAIL>)->Name("FINDTRAIL");
BENCHMARK(BM_solver<FINDDIAMETER>)->Name("FINDDIAMETER");
BENCHMARK(BM_solver<FINDRAKE>)->Name("FINDRAKE");

void BM_ARCSIN(benchmark::State& state)
{
    double x = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(ARCSIN(x));
    }
}
BENCHMARK(BM_ARCSIN)->Name("ARCSIN");

// A typed trail of -152.4 mm with the offset unknown: held at -150, the offset solved
// beyond its limit and pulled back, the trail solved again.
void BM_change(benchmark::State& state)
{
    for (auto _ : state) {
        Geometry g = kStart;
        benchmark::DoNotOptimize(g);
        enterValue(g, Quantity::Trail, -152.4, Entry::TextBox, Quantity::Offset, kDesignLimits);
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(BM_change)->Name("change sequence");

} // namespace

BENCHMARK_MAIN();
