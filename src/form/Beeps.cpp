/*
 * Each beep arms Timer_beep and pumps the event loop until Timer_beep_Timer disarms it; an n of
 * zero or less makes no sound.
 */
#include "form/Beeps.h"

#include "form/WaitScope.h"
#include "platform/Dialogs.h"
#include "platform/WindowTimer.h"

#include <QEventLoop>

void Beeps::beep_times(int n)
{
    for (int i = 1; i <= n; ++i) {
        Dialogs::Beep();
        f.c.Timer_beep->setEnabled(true);
        WaitScope wait(f.app);
        while (f.c.Timer_beep->Enabled())
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void Beeps::Timer_beep_Timer()
{
    f.c.Timer_beep->setEnabled(false);
}
