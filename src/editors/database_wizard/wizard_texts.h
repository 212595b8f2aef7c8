// The database wizard's texts, in UTF-8 for the widgets; the prompts take them as CP949
// through ToPrompt.
#pragma once

#include <string>

namespace hanu::editors::database_wizard::texts {

// Any of these texts that goes into a prompt is passed through ToPrompt first, while widgets take
// them as they are.
inline constexpr const char* kCaption = "DB파일생성 도구";
inline constexpr const char* kHeader = "테이블 생성";
// The spaces inside these labels are part of the text, so trimming or retyping them changes how
// the labels line up on page 1.
inline constexpr const char* kDataKindLabel = "1. 연결할 데이터   :";
inline constexpr const char* kFileLabel = "    저장할 DB파일  :";
inline constexpr const char* kHostLabel = "    서버 주소      :";
inline constexpr const char* kPortLabel = "    포트           :";
inline constexpr const char* kDatabaseLabel = "    데이터베이스   :";
inline constexpr const char* kUserLabel = "    사용자         :";
inline constexpr const char* kTableLabel = "2. 생성할 테이블명:";
inline constexpr const char* kFieldCountLabel = "3. 사용할 필드수   :";
inline constexpr const char* kBrowse = "...";
// The ampersands mark Qt mnemonic letters, so P, N and C become Alt shortcuts of the buttons that
// show these texts.
inline constexpr const char* kPrevious = "◀ 이전(&P)";
inline constexpr const char* kNext = "다음(&N) ▶";
inline constexpr const char* kCreate = "생성(&C) ▶";

// The data kinds of the first list.
inline constexpr const char* kSqliteKind = "SQLITE(DB)";
// These two strings are both what the first list shows and the values it holds, so renaming one
// changes the choice itself.
inline constexpr const char* kPostgresKind = "POSTGRESQL(서버)";
// The description and the pattern are joined by a bar, and both are *.db.
inline constexpr const char* kFileFilter = "*.db|*.db";
// The extension is given without its dot.
inline constexpr const char* kDefaultExtension = "db";

// The grid's captions, from column 1 on.
inline constexpr const char* kColumnName = "컬럼명";
inline constexpr const char* kDataType = "데이터형";
inline constexpr const char* kSize = "크기";
inline constexpr const char* kKey = "키(Key)";
inline constexpr const char* kAttribute = "속성";

// kTextType is the data type that kTextNeedsSize asks a size for.
inline constexpr const char* kTextType = "문자";
inline constexpr const char* kSerialType = "일련번호";
inline constexpr const char* kMemoType = "메모";
inline constexpr const char* kObjectType = "객체";
// The English terms in parentheses are part of the shown text.
inline constexpr const char* kPrimaryKey = "주식별자(Primary Key)";
inline constexpr const char* kForeignKey = "외래식별자(Foreign key)";
inline constexpr const char* kNotNull = "공백불가능";

// Messages and their captions.
inline constexpr const char* kNeedFields = "필드수는 1개 이상이 필요합니다.";
inline constexpr const char* kMissingFields = "사용될 필드정의가 누락되었습니다.";
inline constexpr const char* kTextNeedsSize = "문자형 필드는 데이터크기가 정의되어야합니다.";
inline constexpr const char* kCheckCaption = "에러확인";
// kFileExists and kTableExists are yes/no questions, each paired with the caption that follows it.
inline constexpr const char* kFileExists = "파일이 이미 존재합니다. 삭제 후 새로 만들까요?";
inline constexpr const char* kFileExistsCaption = "파일명 중복 안내";
inline constexpr const char* kTableExists = "테이블이 이미 존재합니다. 삭제 후 새로 만들까요?";
inline constexpr const char* kTableExistsCaption = "테이블명 중복 안내";
inline constexpr const char* kCreateCaption = "DB생성 안내";
inline constexpr const char* kCannotCreate = "파일생성 할 수 없습니다.";
inline constexpr const char* kFileCreated = "파일이 생성되었습니다.";
inline constexpr const char* kTableCreated = "테이블이 생성되었습니다.";

// UTF-8 → the CP949 the prompts show.
std::string ToPrompt(const char* utf8);

} // namespace hanu::editors::database_wizard::texts
