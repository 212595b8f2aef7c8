// Keys as the language numbers them (the virtual-key codes of 자판을 누를때/뗄때 and of the
// _키 parameter) and back to Qt's keys; characters as the _키 of 자판을 눌렀을때 (ASCII, or
// lead × 256 + trail of a CP949 double-byte character).
#pragma once

#include <QChar>
#include <QString>

namespace hanu::runtime::host {

// 0 for a key without a code.
int VirtualKeyOf(int qtKey);
// Qt::Key_unknown for a code without a key.
int QtKeyOf(int virtualKey);
// The _키 of one character; 63 ('?') for a character CP949 cannot spell.
int CharacterCode(const QString& character);
// The character a _키 value stands for.
QString CharacterOf(int code);

} // namespace hanu::runtime::host
