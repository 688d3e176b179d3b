#pragma once
// The job guard: a job's click handler takes it first and holds it until it returns. A second
// job started meanwhile (a click during a run or while a stopped run unwinds) is refused. A job's
// own chained call (the user command's download) does not take it again.

#include "form/AppState.h"

class JobGuard
{
public:
    explicit JobGuard(AppState &app) : m_app(app), m_taken(app.Job_Running == vb::False)
    {
        if (m_taken)
            m_app.Job_Running = vb::True;
    }
    ~JobGuard()
    {
        if (m_taken)
            m_app.Job_Running = vb::False;
    }
    // False when another job holds the guard: the handler returns at once.
    bool taken() const { return m_taken; }

    JobGuard(const JobGuard &) = delete;
    JobGuard &operator=(const JobGuard &) = delete;

private:
    AppState &m_app;
    bool m_taken;
};
