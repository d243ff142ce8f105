#pragma once
// What the windows of the norms store share: the user logged in, as the workspace host
// knows it (null while nobody is or no host is installed), and the whole-store save
// that tells the user when the file could not be written.

#include "model/user_spr.h"
#include "norms/norm_store.h"

const _USER_REC* NormUser();

// SaveNorms; a failure shows "Ошибка записи файла нормативов!" with the file's path (or,
// when another workstation changed the file since it was read, that it did) and marks
// the store changed.
[[nodiscard]] bool SaveNormStore(_NORM_STORE& store);

// Writes a change made on the way through a window. On a failure the change stays in the
// window, the store marked changed, and the list window's OK or closing question writes it
// again.
void SaveNormChange(_NORM_STORE& store);
