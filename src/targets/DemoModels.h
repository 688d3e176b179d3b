#pragma once
// The ISP-demo program's model codes and its read-info reply.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace DemoModels {

struct DemoModel {
    const char *code;     // four upper-case hex digits, reply byte 6 first
    const char *model;    // Chip_Model
    const char *idHigh;   // Chip_ID_High (family code)
    const char *idLow;    // Chip_ID_Low (size code)
};

// The whole table, in its given order.
const DemoModel *models(int &count);

// The row of a model code; an unknown code gives "", "", "".
struct Found {
    QString Chip_Model, Chip_ID_High, Chip_ID_Low;
};
Found find_demo_model(const QString &code);

// The read-info reply (bytes from its 0x5A, length >= 12): the model code of bytes 6 and 7 and
// the option byte 8.
struct ReadInfo {
    QString modelCode;
    quint8 optionByte = 0;
};
std::optional<ReadInfo> read_info(QByteArrayView reply);

} // namespace DemoModels
