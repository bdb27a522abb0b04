// The tolerance dialog's template run by a plain Win32 procedure doing what
// the dialog does, the baseline of the tolerance figures:
// - opening: the type list filled from the template's list data, the layout
//   section of the type read key by key with the profile functions and laid
//   out as cells, the five style pictures loaded and set, the deviation
//   fields written, the grid's static control painted by a subclass with
//   plain GDI (the same cells, texts, fractions, selection and scroll bars),
//   the red dotted frame drawn around the style;
// - a key in the code field: the code read, the grid searched for it, one
//   lookup (the table read line by line with fgets, as its format is written
//   for; a fit's two zones in the same pass) and both deviation fields
//   written; a size that changes band reloads the layout.
// The data directory is read from its pointer file at every opening, as the module reads it.
#pragma once

namespace kvbench {

char* RunRawToleranceDialog();

}  // namespace kvbench
