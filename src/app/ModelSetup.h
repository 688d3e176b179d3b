#pragma once
// The window adapts to the selected model: set_up_model_UI looks the model in txtDevice up into
// Selected_MCU and sets the model-dependent tabs, the emulator button, the data-file controls,
// the chip-information labels and the option panel; has_data_flash and
// enable_data_file_controls serve it and the UI modes.
//
// Callers: the device tree's click (Devices::TreeViewDevice_Click), the settings load
// (MainSettings::load_model) and the project loaders, which stop when set_up_model_UI returns "".

#include "form/Form.h"

#include <QString>

class ModelSetup
{
public:
    explicit ModelSetup(Form &form) : f(form) {}

    // Sets the window up for the model in txtDevice (trimmed). Returns the matched model name;
    // "" when the model is not in the device tables (the look-up has shown its message), and
    // then nothing changes: not the record, not the block size, the tabs or the panel.
    QString set_up_model_UI();
    // True for family 6, and for family 5 with a data area of more than 100 (end - start).
    bool has_data_flash() const;
    // False: the twelve data-file controls are disabled. True: they are enabled (the load button
    // only for a data area of at least 100), unless the data auto-increment is ticked, which
    // disables all twelve again.
    void enable_data_file_controls(bool enable);

    // The selected model's data area size as the set-up reads it: Data_End - Data_Start as a
    // 16-bit integer (-1 for a model without one); 0 when it does not fit.
    int data_area_size() const;

private:
    Form &f;
};
