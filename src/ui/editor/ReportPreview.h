#pragma once

class QWidget;

namespace vitrano {

class TReportEngine;

// The print preview of a prepared report, with a "PDF" button in its tool bar that saves the
// report as a PDF file and says so when that fails.
void ShowReportPreview(QWidget* parent, const TReportEngine& engine);

} // namespace vitrano
