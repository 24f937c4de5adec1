#pragma once
// Work-sheet dialogs: amounts the preparer types (the input table) and
// amounts the dialog works out from them (the result table), each row a
// control id with the functions that read and write the document's value.
// Leaving an input puts the inputs into the document, lets AdjustFields
// work out the rest and shows the results again.

#include <functional>
#include <vector>

#include "platform/qtwin/Dialog.h"

class CWorkSheetDlg : public CDialog {
public:
    struct Binding {
        int controlId;
        std::function<double()> get;
        std::function<void(double)> set;  // input rows only
    };

    explicit CWorkSheetDlg(UINT templateId = 0, QWidget* parent = nullptr) : CDialog(templateId, parent) {}

    void BindInput(int controlId, std::function<double()> get, std::function<void(double)> set);
    void BindResult(int controlId, std::function<double()> get);
    const std::vector<Binding>& GetInputBindings() const { return m_inputs; }
    const std::vector<Binding>& GetResultBindings() const { return m_results; }

    // Every bound control shows the document's value.
    void GetDataFromDoc();
    // The inputs go into the document, all or nothing (a value that does
    // not parse is named in a message and nothing is written).
    bool PutDataToDoc();
    // Works out the results from the inputs (the dialog's own rules).
    virtual void AdjustFields() {}

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(UINT id, UINT code) override;

private:
    std::vector<Binding> m_inputs;
    std::vector<Binding> m_results;
};
