#pragma once
// The pickers of the reference-book host: each page's maker registered under its host
// kind. The application calls this once at start; tests call it before they open a host.
void RegisterRefBookPages();
