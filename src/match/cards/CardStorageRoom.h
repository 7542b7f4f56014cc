#pragma once
// Spare storage of plain cards, made between matches. A computer weighing
// which unit to unlock makes a card of each candidate for a moment; which
// kept cards the pooled brains hold differs from one match to the next, so
// without spares such a choice in a frame may find no free block of a card's
// size and allocate.

void KeepSpareCardStorage();
