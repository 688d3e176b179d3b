#pragma once
// The audible signal: n beeps, each followed by the gap of Timer_beep (150 ms), with the event
// loop kept alive meanwhile. Whether the operator wants a beep is the caller's test.

#include "form/Form.h"

class Beeps
{
public:
    explicit Beeps(Form &form) : f(form) {}

    void beep_times(int n);
    void Timer_beep_Timer();

private:
    Form &f;
};
