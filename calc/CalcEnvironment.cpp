#include "calc/CalcEnvironment.h"

namespace {

class DefaultCalcEnvironment : public CalcEnvironment {
public:
    CString BusinessName() const override { return CString(); }
    CString BusinessZEdevID() const override { return CString(); }
    CString BusinessDsntCode() const override { return CString(); }
    CString ZedevSoftwareCode() const override { return CString(); }
    COleDateTime Now() const override { return COleDateTime::GetCurrentTime(); }
};

DefaultCalcEnvironment g_default;
CalcEnvironment* g_env = &g_default;

}  // namespace

CalcEnvironment& GetCalcEnvironment() { return *g_env; }

CalcEnvironment* SetCalcEnvironment(CalcEnvironment* env) {
    CalcEnvironment* previous = g_env == &g_default ? nullptr : g_env;
    g_env = env ? env : &g_default;
    return previous;
}
