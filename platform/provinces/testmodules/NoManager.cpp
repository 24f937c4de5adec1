// A provincial module whose entry point makes no tax manager.
extern "C" void* GetTaxManager() { return nullptr; }
