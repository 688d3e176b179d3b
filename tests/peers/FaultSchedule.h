#pragma once
// The faults of a simulated far side, each aimed at a command code: from its occurrence-th
// answer to that code (1-based, counted over the peer's life) for `times` answers (-1: for
// ever). A Fault type has the members command, occurrence and times.

#include <map>
#include <vector>

template <class Fault>
class FaultSchedule
{
public:
    void add(const Fault &f) { m_faults.push_back({f, 0}); }
    void clear() { m_faults.clear(); }
    // Counts one answer to `code` and returns the fault that hits it, if any.
    const Fault *next(int code)
    {
        const int occurrence = ++m_occurrences[code];
        for (auto &a : m_faults) {
            if (a.fault.command != code || occurrence < a.fault.occurrence)
                continue;
            if (a.fault.times >= 0 && a.seen >= a.fault.times)
                continue;
            ++a.seen;
            return &a.fault;
        }
        return nullptr;
    }

private:
    struct Armed {
        Fault fault;
        int seen;
    };
    std::vector<Armed> m_faults;
    std::map<int, int> m_occurrences;
};
