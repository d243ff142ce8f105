#pragma once
// The move of a section's permit #2 into #1, the same in every section that holds two
// permits: what each section's rows take over is its own.

// Permit #2's number, dates and identifier become permit #1's and #2 is switched off;
// #2's own fields stay.
template <class Block>
void MovePermitHeader2To1(Block& block) {
  block.RN = block.R2N;
  block.RD = block.R2D;
  block.RS = block.R2S;
  block.RE = block.R2E;
  block.ID = block.ID2;
  block.R2 = 0;
}
