// The gamepad file as a learner may have edited it. Input: the file's bytes.
//
// Besides not crashing: only known buttons are mapped, and a file written out for the mapping
// read reads back to the same mapping with no line left over.
#include <QByteArray>
#include <QString>

#include <cstdint>

#include "fuzz_check.h"
#include "remote/gamepad_mapping.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const GamepadSettings read = parseGamepadIni(QString::fromUtf8(bytes));

    QString written = "[buttons]\r\n";
    for (const QString& button : gamepadButtonNames()) {
        const auto mapped = read.mapping.find(button);
        FUZZ_CHECK(mapped == read.mapping.end() || !keyCombinationName(mapped->second).isEmpty());
        written += button + "="
            + (mapped == read.mapping.end() ? QString() : keyCombinationName(mapped->second))
            + "\r\n";
    }
    for (const auto& [button, key] : read.mapping)
        FUZZ_CHECK(gamepadButtonNames().contains(button));

    const GamepadSettings again = parseGamepadIni(written);
    FUZZ_CHECK(again.mapping == read.mapping);
    FUZZ_CHECK(again.ignoredLines.isEmpty());
    return 0;
}
