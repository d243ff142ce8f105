#pragma once
// The report engine's numbered reports: each number's collector and writer registered
// with the builder's dispatch. Run once at start-up.

void RegisterReports();
