// The login prompt: a user name and a password asked when a database server wants them. The
// password lives only in the returned value; nothing stores it.
#pragma once

#include "database/data_set.h"

class QWidget;

namespace hanu::components {

std::optional<database::Login> AskLogin(QWidget* parent, const database::ConnectionTarget& target);

// A LoginPrompt that asks through AskLogin over `parent`.
database::LoginPrompt LoginPromptOver(QWidget* parent);

} // namespace hanu::components
