#include "platform/forms/CalcTrace.h"

#include <cstdio>

#include "platform/forms/CFieldForm.h"

namespace calctrace_detail {

std::atomic<int> g_tracingThreads{0};

namespace {
thread_local CalcTraceSink* t_sink = nullptr;
thread_local int t_person = 0;
thread_local int t_stage = -1;  // outside any stage
}  // namespace

void Record(const CFieldForm& form, DWORD field, int row, double value) {
    if (!t_sink || t_stage < 0) return;
    const FieldTable& table = form.GetFieldTable();
    const int index = table.IndexOfId(field);
    const int line = index >= 0 ? table.At(static_cast<size_t>(index)).line : 0;
    t_sink->push_back({t_person, t_stage, form.GetTypeId(), field, line, row, value});
}

void SetContext(int person, int stage) {
    t_person = person;
    t_stage = stage;
}

int Person() { return t_person; }
int Stage() { return t_stage; }

}  // namespace calctrace_detail

CalcTraceSink* SetCalcTraceSink(CalcTraceSink* sink) {
    CalcTraceSink* previous = calctrace_detail::t_sink;
    calctrace_detail::t_sink = sink;
    if (!previous && sink) calctrace_detail::g_tracingThreads.fetch_add(1, std::memory_order_relaxed);
    if (previous && !sink) calctrace_detail::g_tracingThreads.fetch_sub(1, std::memory_order_relaxed);
    return previous;
}

CalcTraceScope::CalcTraceScope(int person, int stage)
    : m_person(calctrace_detail::Person()), m_stage(calctrace_detail::Stage()), m_active(calctrace_detail::t_sink != nullptr) {
    if (m_active) calctrace_detail::SetContext(person, stage);
}

CalcTraceScope::~CalcTraceScope() {
    if (m_active) calctrace_detail::SetContext(m_person, m_stage);
}

std::string DescribeCalcTrace(const CalcTraceSink& sink, WORD formType, int line) {
    std::string text;
    for (const CalcTraceEntry& e : sink) {
        if (e.formType != formType || e.line != line) continue;
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, "person %d stage %d form %u line %d = %.2f\n", e.person, e.stage,
                      static_cast<unsigned>(e.formType), e.line, e.value);
        text += buffer;
    }
    return text;
}
