#pragma once
// The application's services for the tests of the document layer: what the
// program's composition (ReturnServices in ui/Composition.cpp, above this
// layer) installs before start-up, installed the same way for the scope of
// a test and removed when it ends.

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "calc/ReturnChecksInstall.h"
#include "document/TabWndApp.h"
#include "model/PreparerSettings.h"
#include "model/RequestDocuments.h"
#include "model/TaxDataYear2004.h"
#include "zedev/BarcodeData.h"
#include "zedev/WebServiceClient.h"

class AppServicesForTests {
public:
    explicit AppServicesForTests(CTabWndApp& app) {
        InstallRecalculation();
        InstallReturnChecks([&app] { return app.CurrentValidationSettings(); });
        SetPreparerSettings(&app.PreparerSettings());
        SetCalcEnvironment(&app.CalcEnvironment());
        SetRequestDocumentSettings([&app] { return app.CurrentRequestDocumentSettings(); });
        InstallWebServiceHost(app.FilingServiceHost());
        InstallBarcodeSectionWriter([&app] { return app.m_config.ZedevSoftwareCode; });
    }
    ~AppServicesForTests() {
        SetBarcodeSectionWriter({});
        InstallWebServiceHost({});
        SetRequestDocumentSettings({});
        SetCalcEnvironment(nullptr);
        SetPreparerSettings(nullptr);
        SetReturnChecks({});
        SetReturnRecalculator({});
    }
    AppServicesForTests(const AppServicesForTests&) = delete;
    AppServicesForTests& operator=(const AppServicesForTests&) = delete;
};
