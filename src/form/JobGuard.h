#pragma once
// The job guard: a job's click handler takes it first and holds it until it returns. A second
// job started meanwhile (a click during a run or while a stopped run unwinds) is refused. A job's
// own chained call (the user command's download) does not take it again. The job buttons and the
// terminal's port controls are disabled from the moment a job takes the guard and come back when
// it is released.

#include "form/AppState.h"

class JobGuard
{
public:
    explicit JobGuard(AppState &app) : m_app(app), m_taken(app.Job_Running == vb::False)
    {
        if (!m_taken)
            return;
        m_app.Job_Running = vb::True;
        if (m_app.On_Job_Begins)
            m_app.On_Job_Begins();
    }
    ~JobGuard()
    {
        if (!m_taken)
            return;
        m_app.Job_Running = vb::False;
        if (m_app.On_Job_Done)
            m_app.On_Job_Done();
    }
    // False when another job holds the guard: the handler returns at once.
    bool taken() const { return m_taken; }

    JobGuard(const JobGuard &) = delete;
    JobGuard &operator=(const JobGuard &) = delete;

private:
    AppState &m_app;
    bool m_taken;
};
