#pragma once
// The calculation's trail for tests: with a sink installed, every amount a
// form's field takes while a calculation stage runs is recorded with the
// person, the stage, the form type, the field, its CRA line and the value.
// Off by default; when off, a write costs one test of a plain global.

#include <atomic>
#include <string>
#include <vector>

#include "platform/mfc/Types.h"

class CFieldForm;

struct CalcTraceEntry {
    int person = 0;  // 0 taxpayer, 1 spouse
    int stage = 0;
    WORD formType = 0;
    DWORD field = 0;
    int line = 0;  // 0 when the field is not a return line
    int row = 0;
    double value = 0;
};
using CalcTraceSink = std::vector<CalcTraceEntry>;

// Installs a sink (nullptr switches the trail off); answers the previous one.
CalcTraceSink* SetCalcTraceSink(CalcTraceSink* sink);

// The person and stage that writes are recorded under while it lives.
class CalcTraceScope {
public:
    CalcTraceScope(int person, int stage);
    ~CalcTraceScope();
    CalcTraceScope(const CalcTraceScope&) = delete;
    CalcTraceScope& operator=(const CalcTraceScope&) = delete;

private:
    int m_person, m_stage;
    bool m_active;
};

// Every write of one CRA line of one form type, one a line of text
// ("person 0 stage 2 form 1 line 23600 = 59919.20"), for a failing test's
// message.
std::string DescribeCalcTrace(const CalcTraceSink& sink, WORD formType, int line);

namespace calctrace_detail {
// How many threads have a sink installed (each thread keeps its own sink).
extern std::atomic<int> g_tracingThreads;
// Records the write when this thread has a sink and a stage runs.
void Record(const CFieldForm& form, DWORD field, int row, double value);
void SetContext(int person, int stage);
int Person();
int Stage();
}  // namespace calctrace_detail

// Some thread traces: a write must ask Record whether it is this one.
inline bool CalcTraceActive() { return calctrace_detail::g_tracingThreads.load(std::memory_order_relaxed) != 0; }
