#pragma once

class QPageLayout;
class QPaintDevice;

namespace vorlix::ui {

class ConfigurationReader;
class Form;

// The sheet's page: A4 landscape with margins of 10 mm.
QPageLayout SpeedSheetLayout();

// Draws the sheet of both configurations on one page of `device`, a printer or a PDF writer
// laid out as SpeedSheetLayout: the date; both configurations, under each title the saved setup
// it was loaded from while it still holds that setup's texts, their inputs as the numbers they
// read as and results as the fields show them (speed_table_copy.h: ConfigurationCell); the speed
// table to be read at a glance (speed_table_copy.h: SpeedTableReadableLines); and the chart of both
// curves from the current inputs.
void DrawSpeedSheet(QPaintDevice& device, const Form& form, const ConfigurationReader& inputs);

}  // namespace vorlix::ui
