#pragma once

#include <QDialog>
#include <QStringList>

namespace vitrano {

class TFassadenSatz;
class TFRinfoPSI;

// What the two psi hint dialogs share: their texts above three buttons. "&Weiter" ends with
// OK, "&Info: Psi" shows the information picture and ends with Cancel, "&Korrigieren" ends
// with Abort.
class TPsiHinweis : public QDialog {
    Q_OBJECT

public:
    TPsiHinweis(const QString& name, const QStringList& texte, QWidget* parent);
    ~TPsiHinweis() override;

    void SetDatensatz(TFassadenSatz* satz) { FDatensatz = satz; }

    void BweiterClick();
    void BinfoClick();
    void BkorrigierenClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFassadenSatz* FDatensatz = nullptr;
    TFRinfoPSI* FInfo;
};

} // namespace vitrano
