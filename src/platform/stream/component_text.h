// The text form of a component stream, for people and tools (UTF-8):
//
//   object QVMini: TQVMiniForm
//     Caption = '창0'
//     Width = 320
//     Font.Style = [fsBold]
//     Items.Strings = (
//       'one'
//       'two')
//     Picture.Data = {
//       0A54426974...}
//     Columns = <
//       item
//         Width = 64
//       end>
//     object QVButton1: TQVButton
//       Left = 8
//     end
//   end
//
// It shows exactly what the stream holds, in stored order: objects as "object", "inherited"
// or "inline" with "Name: Class" (the name left out when empty) and "[n]" for a child
// position; properties as "Name = value"; integers and floats in decimal (floats with the
// suffix "s" single, "c" currency, "d" date, none for extended); strings quoted with '' for a
// quote and #n for a control character or a byte that is not CP949 text (Korean is shown as
// Korean); identifiers, True, False, nil, Null; sets in [ ], lists in ( ), binary data as hex
// in { }, collections in < > with "item" or "item [n]" ... "end".
//
// The classic text form forgets how a value was stored where several forms give the same
// text. So that text → binary gives back exactly the bytes that binary → text came from, a
// value not stored in the form a classic writer would choose carries a small annotation —
// its kind written like a call, with no space before the parenthesis:
//
//   Int16(5) Int32(5) Int64(5)      an integer stored wider than it needs
//   LString('abc')                  a string of <= 255 bytes stored as a long string
//   WideString('...')               a wide string (#n is then a UTF-16 unit)
//   Utf8String('...')               a UTF-8 string (#n is then a byte)
//   Ident('...')                    an identifier that is not a plain name, or that reads as
//                                   True, False, nil or Null
//   Extended({hex}) Single({hex}) Date({hex})
//                                   a float whose stored bytes a decimal cannot give back
//                                   (not-a-number, infinities, extended precision)
//   Flags(n)                        after an object header: the stored flags n when the
//                                   keyword cannot say them, or a prefix byte with no flags
//
// Names (class, component and property names, identifiers, set elements) are written plain
// when they are made of ASCII letters, digits, "_" and Korean (or other CP949 double-byte)
// characters, do not start with a digit and, where dots are allowed, join such parts with
// single dots: "object 창0: TQVForm". Other names, and property names that are the words
// object, inherited, inline, end or item, are written quoted. In the text, #n inside a string
// of the class library's type is one byte (0..255).
//
// Floats written as decimals are read at double precision: a hand-written "0.1" becomes the
// extended value of the double nearest to 0.1.
#pragma once

#include "platform/stream/component_stream.h"

#include <string>
#include <string_view>

namespace hanu::platform::stream {

// The text form of a tree (UTF-8, lines ended by LF).
std::string WriteComponentText(const ObjectNode& root);

// Reads the text form (UTF-8; CR LF or LF). Throws StreamError on bad text: offset() is the
// byte offset in the text and the message names the line and column.
ObjectNode ReadComponentText(std::string_view text);

} // namespace hanu::platform::stream
