/*
 * Names the window-system catalogue file and loads or saves it through LoadXmlFile and SaveXmlFile
 * with false as the first option. The name passed in is stored in the catalogue after each load or
 * save, whatever the result.
 */
#include "files/CatalogueFile.h"

#include "core/GlobalSettings.h"
#include "core/UserFolders.h"

#include <QFileInfo>

namespace vitrano {

namespace {

const QString CatalogueName = QStringLiteral("windowsystemdata.xml");

} // namespace

QString CatalogueFileName() {
    return DataFileToRead(CatalogueName);
}

QString CatalogueSaveProposal(const QString& current) {
    const QFileInfo programs(GlobalSettings().ProgramFolder + CatalogueName);
    // An empty name, or a name that QFileInfo equates with the catalogue in the program folder, is
    // sent to DataFileToWrite instead. Any other name is kept.
    if (current.isEmpty() || QFileInfo(current) == programs) {
        return DataFileToWrite(CatalogueName);
    }
    return current;
}

TFileResult LoadCatalogueFile(const QString& fileName, TWERSystem& satz,
                              TNumberFormat numberFormat) {
    const TFileResult result = LoadXmlFile(fileName, satz, {false, numberFormat});
    // FFileName is set even when the load failed.
    satz.FFileName = fileName;
    return result;
}

TFileResult SaveCatalogueFile(const QString& fileName, TWERSystem& satz,
                              TNumberFormat numberFormat) {
    const TFileResult result = SaveXmlFile(fileName, satz, {false, numberFormat});
    satz.FFileName = fileName;
    return result;
}

// The result is dropped, and the default number format is used.
void DateiLaden(const QString& fileName, TWERSystem& satz) {
    LoadCatalogueFile(fileName, satz);
}

void DateiSpeichern(const QString& fileName, TWERSystem& satz) {
    SaveCatalogueFile(fileName, satz);
}

} // namespace vitrano
