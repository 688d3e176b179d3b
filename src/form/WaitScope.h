#pragma once
// Marks a local event-loop wait. While any is open the window is not unloaded; when the last
// closes with an unload pending, the unload is posted to run from the outer event loop.

#include "form/AppState.h"

class WaitScope
{
public:
    explicit WaitScope(AppState &app) : m_app(app)
    {
        ++m_app.Wait_Depth;
        if (m_app.On_Wait_Begins)
            m_app.On_Wait_Begins();
    }
    ~WaitScope()
    {
        if (--m_app.Wait_Depth == 0 && m_app.Unload_Pending && m_app.On_Waits_Done)
            m_app.On_Waits_Done();
    }
    WaitScope(const WaitScope &) = delete;
    WaitScope &operator=(const WaitScope &) = delete;

private:
    AppState &m_app;
};
