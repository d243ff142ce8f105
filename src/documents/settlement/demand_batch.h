#pragma once
// The demand documents of a task type (reports 230 and 231): a document entered for
// every payer with a task of the type, and the letters of the type's documents at one
// stage written into a new folder under the report folder.

// Registers the two reports with the report engine.
void RegisterDemandBatchReports();
