// Quebec: no provincial tax on this return (Quebec tax is filed with
// Revenu Quebec; the federal abatement is the T2203's). The module answers
// for a Quebec resident with no forms, no pairs and no tax.
#include "platform/provinces/common/ProvincialModuleEntry.h"

PW_PROVINCIAL_MODULE(11, ProvincialFigures{})
