#pragma once
// How many characters each field that a data file fills can hold. The
// windows' layout gives its text boxes these limits, and the reader refuses a
// file with a longer value, so that a value is never cut short on its way in
// (a text box keeps only the first characters of a longer text, without a
// word) and the calculator and the batch tool always compute the same case.

#include "datafile/case_fields.h"

namespace datafile {

// A text box without a limit of its own: what a Qt line edit holds at most.
inline constexpr int TextBoxMaxLength = 32767;
// The straight pipe length of the effective-length window (parts Text9).
inline constexpr int StraightLengthMaxLength = 10;

// The most characters (UTF-16 code units, as a text box counts them) that
// field holds; 0 for a field without a limit: a label, the nominal size list,
// a check box, or a count that reaches its field only through a spinner.
int FieldMaxLength(Field field);

}  // namespace datafile
