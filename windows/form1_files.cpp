// The file commands: open, save and exit.

#include "windows/form1.h"

#include "windows/frm_about.h"
#include "windows/frmsttik.h"
#include "windows/kakudai.h"
#include "windows/parts.h"

void Form1::openCommand() {}

void Form1::saveCommand() {}

void Form1::exitCommand() { close(); }
