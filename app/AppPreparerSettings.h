#pragma once
// Hands the preparer's details of the application's settings to the
// return model, which fills new forms with them. The application installs
// one at start-up, after its settings are loaded:
//     static CAppPreparerSettings preparer(app.m_settings);
//     SetPreparerSettings(&preparer);
// It reads the settings each time, so a change in the preferences reaches
// the next new form. The EFILER password is never handed on.

#include "app/CAppSettings.h"
#include "model/PreparerSettings.h"

class CAppPreparerSettings : public IPreparerSettings {
public:
    explicit CAppPreparerSettings(const CAppSettings& settings) : m_settings(settings) {}
    PreparerDetails GetPreparerDetails() const override;

private:
    const CAppSettings& m_settings;
};
