#pragma once
// The bitmaps of the kit's buttons by resource id, drawn for the program (16 x 16, white
// transparent): 192 add, 193 delete, 194 print, 199 open, 205 confirm, 279 exit.

void RegisterKitBitmaps();
