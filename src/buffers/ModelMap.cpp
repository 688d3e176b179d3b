#include "buffers/ModelMap.h"

#include "buffers/HexText.h"

namespace ModelMaps {

vb::Long shownRangeEnd(const QString &text)
{
    QString t = text.trimmed().rightJustified(4, u'0');
    return static_cast<vb::Long>(HexText::leadingValue(t.right(4)));
}

} // namespace ModelMaps
