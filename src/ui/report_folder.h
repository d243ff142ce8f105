#pragma once
// "Папка отчетов" of the windows that write reports: the report folder "Xml_Rep" of
// the data folder, made when missing, opened in the desktop's file manager.

void OpenReportFolder();
