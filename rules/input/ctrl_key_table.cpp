#include "input/ctrl_key_table.h"

#include "input/arrow_commands.h"

// Letters and main-keyboard digits have their character as their code; the arrows are drawn.
QString ctrlKeyName(const CtrlKeyRow& row)
{
    return "Ctrl+" + QString(arrowForKey(row.code).value_or(QChar(row.code)));
}
