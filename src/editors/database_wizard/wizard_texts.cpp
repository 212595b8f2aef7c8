/*
 * Converts a UTF-8 wizard text for the prompts by passing it to platform::codepage::utf8ToCp949
 * and returning the result.
 */
#include "editors/database_wizard/wizard_texts.h"

#include "platform/codepage.h"

namespace hanu::editors::database_wizard::texts {

std::string ToPrompt(const char* utf8) { return platform::codepage::utf8ToCp949(utf8); }

} // namespace hanu::editors::database_wizard::texts
