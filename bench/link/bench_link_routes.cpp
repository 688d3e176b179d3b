// Throughput of the three receive routes.

#include "link/DebugRoute.h"
#include "link/DemoRoute.h"
#include "link/IspRoute.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <random>

namespace {

QByteArray noise(int size)
{
    // The fixed seed 42 gives every run and every benchmark the same bytes.
    std::mt19937 rng(42);
    QByteArray b(size, 0);
    for (char &c : b)
        c = static_cast<char>(rng() & 0xFF);
    return b;
}

// 68 00 L 50, data, 8-bit sum, 16: a status-sized reply of 40 bytes.
QByteArray ispReply()
{
    // 4 head bytes, 34 data bytes, the sum and the end byte make the 40.
    QByteArray f("\x68\x00\x28\x50", 4);
    f.append(QByteArray(34, '\x11'));
    // The sum covers the head and the data; only its low 8 bits are appended.
    unsigned s = 0;
    for (char c : f)
        s += static_cast<quint8>(c);
    f.append(static_cast<char>(s & 0xFF)).append('\x16');
    return f;
}

void IspRouteReplies(benchmark::State &state)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    const QByteArray frame = ispReply();
    for (auto _ : state) {
        s.Receive_Count = 0; // the sender's flush
        auto r = IspRoute::feed(s, frame, false);
        benchmark::DoNotOptimize(r);
    }
    // With the bytes processed set, the library reports throughput per second alongside the time.
    state.SetBytesProcessed(state.iterations() * frame.size());
}
BENCHMARK(IspRouteReplies);

void IspRouteHuntingNoise(benchmark::State &state)
{
    LinkState s;
    s.Receive_Enabled = vb::True;
    // With the hunt on, noise is fed while the route searches for a frame's start. resetReceiver
    // before each feed makes every iteration start from the same state.
    s.Sync_Hunt_Active = vb::True;
    const QByteArray chunk = noise(4096);
    for (auto _ : state) {
        IspRoute::resetReceiver(s);
        auto r = IspRoute::feed(s, chunk, false);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(IspRouteHuntingNoise);

void DemoRouteNoise(benchmark::State &state)
{
    LinkState s;
    const QByteArray chunk = noise(4096);
    for (auto _ : state) {
        // The demo route's state is reset with the ISP route's receiver reset before each chunk.
        IspRoute::resetReceiver(s);
        auto r = DemoRoute::feed(s, chunk);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(DemoRouteNoise);

void DebugRouteTerminalText(benchmark::State &state)
{
    LinkState s;
    auto d = std::make_unique<DebugReceiveState>();
    const QByteArray chunk = noise(4096);
    for (auto _ : state) {
        d->Ring_Read_Index = d->Ring_Write_Index; // the display keeps up
        auto r = DebugRoute::feed(s, *d, chunk, true);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(DebugRouteTerminalText);

} // namespace

// Supplies main, which reads the benchmark flags and runs each registered benchmark.
BENCHMARK_MAIN();
