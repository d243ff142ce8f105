#pragma once
// _SPR_ITEM: the common head of the air inventory tree's nodes, also the item of the
// small code lists (contract and document stages, history kinds, document groups).

#include <cstdint>

#include "platform/text/cstring.h"

struct _SPR_ITEM {
  int32_t kind = 0;   // level of a tree node; 0 in a list item
  int32_t I = 0;      // number
  int32_t w1 = 0;     // two words that are copied, never saved
  int32_t w2 = 0;
  CString N;          // name
  uint32_t hItem = 0;  // handle of the node's item in the tree window
  // Clears the number, the two words and the name; the kind and handle stay.
  void Clear() {
    I = w1 = w2 = 0;
    N.Empty();
  }
};
