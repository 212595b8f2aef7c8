// The built-in registry belongs to the checker (script/method_list.h); the library area only
// fills it. Its names are used here as the library's own.
#pragma once

#include "script/method_list.h"

namespace hanu::library {

using script::ArgumentMatches;
using script::cmReportType;
using script::cmSetValue;
using script::DuplicateRegistration;
using script::IsCallMode;
using script::RegisterConstant;
using script::ReportProperty;
using script::ReportResult;
using script::TMethodArgs;
using script::TMethodCallback;
using script::TMethodItem;
using script::TMethodList;
using script::TToken;
using script::TTypeCode;
using script::Value;

} // namespace hanu::library
