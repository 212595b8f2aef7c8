// The data layer's messages and captions, in CP949 as people see them.
#pragma once

#include <string>

namespace hanu::database::texts {

// Captions of the message boxes.
const std::string& DatabaseErrorCaption(); // "DBError"
const std::string& ErrorCaption();         // "error"

const std::string& NotConnectedYet();       // "데이터베이스가 연결되면 활성화 할 수 있습니다."
const std::string& ChooseTableName();       // "테이블명을 올바르게 선택하세요."
const std::string& ConnectionPathFirst();   // "데이터베이스 연결경로를 먼저 결정해야합니다."
const std::string& EmptySql();              // "질의어(SQL)가 비어있습니다."
const std::string& SqlOfOpenQuery();        // "질의객체 적용이 '참'인 상태에서는 질의어를 변경하실 수 없습니다."
const std::string& UnsupportedFormat();     // "이 데이터베이스 형식을 열 수 없습니다"

// "<owner>: Field '<name>' not found", the way an open error names a missing field.
std::string FieldNotFound(const std::string& ownerName, const std::string& fieldName);

} // namespace hanu::database::texts
