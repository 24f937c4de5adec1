#include "model/PreparerSettings.h"

namespace {
IPreparerSettings*& Installed() {
    static IPreparerSettings* settings = nullptr;
    return settings;
}
}  // namespace

IPreparerSettings* SetPreparerSettings(IPreparerSettings* settings) {
    IPreparerSettings* previous = Installed();
    Installed() = settings;
    return previous;
}

PreparerDetails GetPreparerDetails() { return Installed() ? Installed()->GetPreparerDetails() : PreparerDetails{}; }
