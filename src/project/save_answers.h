// The answers of AskSaveProject and NewProject: the numbers of the message-box buttons
// they stand for.
#pragma once

namespace hanu::project {

inline constexpr int kAnswerCancelled = 2;
inline constexpr int kAnswerNothingToSave = 3;
inline constexpr int kAnswerSaved = 6;
inline constexpr int kAnswerNotSaved = 7;

} // namespace hanu::project
