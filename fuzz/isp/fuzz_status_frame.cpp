// Every reply the ISP route accepts, decoded as a status frame for every series and as a
// read-info answer for every family: no read outside the frame. Each frame goes to the decoders
// in a heap buffer of exactly its L bytes, so a read past it is caught; the option bytes taken
// must be bytes of the frame from before its check.

#include "FuzzReads.h"
#include "isp/BlockFrames.h"
#include "isp/StatusFrame.h"
#include "link/IspRoute.h"
#include "options/StatusBytes.h"
#include "options/tables/OptionTableBuilders.h"

#include <memory>

namespace {

struct NoPanel : OptionPanelReader {
    void read_option_panel() override {}
    std::optional<QString> prescalerText() const override { return std::nullopt; }
};

// One option state for every run: its tables are large, and what a decode leaves in it is as good
// a start as any for the next.
OptionState &options()
{
    static OptionState s = [] {
        OptionState o;
        fill_option_tables(o.Option_Table, 0);
        for (int b = 0; b < 8; ++b) {
            o.Bit_Mask[b] = static_cast<vb::Integer>(1 << b);
            o.Clear_Mask[b] = static_cast<vb::Integer>(255 - (1 << b));
        }
        return o;
    }();
    return s;
}

void decode(const QByteArray &accepted, bool sum16)
{
    const auto L = static_cast<std::size_t>(accepted.size());
    const std::unique_ptr<char[]> exact(new char[L]);
    std::copy_n(accepted.constData(), L, exact.get());
    const QByteArrayView frame(exact.get(), static_cast<qsizetype>(L));

    StatusFrame::measure_clock(frame, sum16, QStringLiteral("9600"));
    StatusFrame::chip_id(frame);
    StatusFrame::feature(frame, QStringLiteral("QMK25C88RD+"));
    const int before = StatusFrame::bytesBeforeCheck(frame, sum16);
    for (char letter = 'A'; letter <= 'I'; ++letter)
        for (bool fixed : {false, true})
            if (const auto taken = StatusFrame::series_option_bytes(frame, sum16, QString(QChar(letter)), fixed))
                for (const StatusFrame::OptionSource &src : StatusFrame::series_option_sources(QString(QChar(letter)), fixed))
                    fuzzreads::require(src.frameIndex < before);

    NoPanel panel;
    const auto check = sum16 ? CommandFrame::Check::Sum16 : CommandFrame::Check::Sum8;
    for (vb::Integer family = 0; family <= 7; ++family) {
        OptionState &s = options();
        copy_option_bytes_from_frame(s, McuFamily(family), frame, static_cast<int>(L), check, panel, {});
        for (vb::Integer v : s.Chip_Option_Bytes)
            fuzzreads::require(v >= 0 && v <= 255);
    }
    for (bool gh : {false, true})
        BlockFrames::block_answer_ok(frame, sum16, gh, 0x80);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    LinkState s;
    int decoded = 0; // the first frames of an input: every further one costs the same and adds little
    fuzzreads::forEachRead(data, size, [&](uint8_t options, QByteArrayView read) {
        s.Receive_Enabled = vb::True;
        s.Sync_Hunt_Active = vb::fromBool(options & 0x02);
        const bool sum16 = options & 0x08;
        if (options & 0x10)
            s.Reply_OK = vb::False;
        const RxResult r = IspRoute::feed(s, read, sum16);
        for (const QByteArray &frame : r.frames)
            if (decoded++ < 4)
                decode(frame, sum16);
    });
    return 0;
}
