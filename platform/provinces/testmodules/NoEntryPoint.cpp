// A library that is not a provincial module: it exports no GetTaxManager.
extern "C" int PwNotATaxManager() { return 0; }
