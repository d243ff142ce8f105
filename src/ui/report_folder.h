#pragma once
// The report folder "Xml_Rep" of the data folder, where reports and exports are saved.

// Makes the folder when it is missing and opens it in the shell.
void OpenReportFolder();
