#pragma once
// The hardware notes written into the status log after the option panel of a model whose
// family offers the cold-start download condition.

#include "form/Form.h"

class HardwareNotes
{
public:
    explicit HardwareNotes(Form &form) : f(form) {}

    // Replaces the log with the notes in the language of English_Mode.
    void show_hardware_notes();
    // The option panel's call: the notes for families 2 to 7 whose options are not fixed.
    void show_for_model(int family, bool fixedOptions);

private:
    Form &f;
};
