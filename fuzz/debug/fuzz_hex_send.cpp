// The terminal's hex text on arbitrary input (at most 4097 bytes, read as UTF-8): a bad
// character is reported at a position inside the trimmed text, holding that character, with
// only good characters before it; a good text gives 1 to 4097 bytes, one per group.

#include "base/vb.h"
#include "debug/HexSend.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

bool good(QChar c)
{
    return c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4097)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString t = vb::Trim(text);
    const HexSend::Result r = HexSend::parse(text);
    switch (r.kind) {
    case HexSend::Result::Empty:
        require(t.isEmpty());
        break;
    case HexSend::Result::BadCharacter:
        require(r.position >= 1 && r.position <= t.size());
        require(!r.character.isEmpty() && r.character[0] == t[r.position - 1] && !good(t[r.position - 1]));
        for (int i = 0; i < r.position - 1; ++i)
            require(good(t[i]));
        break;
    case HexSend::Result::TooLong:
    case HexSend::Result::Bytes: {
        // Groups: each starts at a digit and takes the next character along when it is one.
        int groups = 0;
        for (qsizetype i = 0; i < t.size();) {
            require(good(t[i]) && t[i] != u' ');
            i += 2;
            while (i < t.size() && t[i] == u' ')
                ++i;
            ++groups;
        }
        if (r.kind == HexSend::Result::TooLong)
            require(groups > HexSend::kMaxBytes);
        else
            require(groups == r.bytes.size() && groups >= 1 && groups <= HexSend::kMaxBytes);
        break;
    }
    }
    return 0;
}
