// The main of the benchmarks that step the engine: the frame's systems go in before the first benchmark runs.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/frame/frame_participants.h"

#define EVORUN_FRAME_BENCHMARK_MAIN()                                                                                  \
    int main(int argc, char** argv) {                                                                                  \
        Frame::FrameParticipants::Install();                                                                           \
        benchmark::Initialize(&argc, argv);                                                                            \
        benchmark::RunSpecifiedBenchmarks();                                                                           \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
