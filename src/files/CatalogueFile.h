#pragma once

// The window-system catalogue ("windowsystemdata.xml", the user's copy over the program's).
// Written without a header line; the file name read or written is kept in
// the catalogue.

#include "core/FileResult.h"
#include "core/WERSystem.h"
#include "files/XmlFile.h"

namespace vitrano {

QString CatalogueFileName(); // the catalogue the program reads
// Where "Save" proposes to write a catalogue read from `current`: the user's copy in place of the
// program's own catalogue (which the user may not write), otherwise the file it came from.
QString CatalogueSaveProposal(const QString& current);

TFileResult LoadCatalogueFile(const QString& fileName, TWERSystem& satz,
                              TNumberFormat numberFormat = TNumberFormat::Current());
TFileResult SaveCatalogueFile(const QString& fileName, TWERSystem& satz,
                              TNumberFormat numberFormat = TNumberFormat::Current());

// As the dialogs use them: errors are swallowed.
void DateiLaden(const QString& fileName, TWERSystem& satz);
void DateiSpeichern(const QString& fileName, TWERSystem& satz);

} // namespace vitrano
