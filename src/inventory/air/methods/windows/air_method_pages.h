#pragma once
// Registers the pages of the calculation modules with the module frame.

void RegisterAirMethodPages();
